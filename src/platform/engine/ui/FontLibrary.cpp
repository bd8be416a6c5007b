// Font library: the known families, their files and the FreeType library that opens them.
#include "platform/engine/ui/FontLibrary.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <map>

#include "platform/engine/Log.h"

namespace vantrel::engine::ui {
namespace {

// Resolves a family name to one shared Font, opening its style files through FreeType on the first
// request and answering later requests from a map. Get and Default both reach the single Library
// instance, whose Load opens the faces, builds the font, stores it and then attaches the fallback
// family by calling itself. The library owns the faces while fonts hold them as raw pointers, so
// no face may be dropped while a font is in use.
struct FaceFile {
    const char* path;
    int index;
};

struct Family {
    std::string_view name;
    // Normal, bold, italic, bold-italic; a null path means the style is synthesized.
    std::array<FaceFile, 4> files;
    std::string_view fallback;
};

constexpr const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/";

const std::array<Family, 2>& Families() {
    static const std::array<Family, 2> families = {{
        {FontLibrary::kDefaultFont,
         {{{"DejaVuSans.ttf", 0},
           {"DejaVuSans-Bold.ttf", 0},
           {"DejaVuSans-Oblique.ttf", 0},
           {"DejaVuSans-BoldOblique.ttf", 0}}},
         FontLibrary::kCjkFont},
        {FontLibrary::kCjkFont,
         {{{"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 0},
           {nullptr, 0},
           {nullptr, 0},
           {nullptr, 0}}},
         {}},
    }};
    return families;
}

// The path must not be null, which OpenFace checks before calling. "DejaVuSans.ttf" gets the
// DejaVu directory in front, while a path starting with a slash is kept as it is.
std::string PathOf(const FaceFile& f) {
    const std::string path = f.path;
    return path.starts_with('/') ? path : kDejaVu + path;
}

// Faces and fonts live until the process ends: fonts keep raw face pointers.
struct Library {
    FT_Library ft = nullptr;
    std::vector<std::unique_ptr<FontFace>> faces;
    std::map<std::string, std::shared_ptr<Font>, std::less<>> fonts;

    Library() {
        if (FT_Init_FreeType(&ft) != 0) {
            engine::Log::Error("Font library: FreeType could not start; texts draw nothing");
            ft = nullptr;
        }
    }
    FontFace* OpenFace(const FaceFile& f) {
        if (f.path == nullptr) {
            return nullptr;
        }
        auto face = FontFace::Open(ft, PathOf(f), f.index);
        if (face == nullptr) {
            engine::Log::Error("Font library: cannot open " + PathOf(f));
            return nullptr;
        }
        // Growing the vector moves only the owning pointers, so the raw pointers returned earlier
        // stay valid.
        faces.push_back(std::move(face));
        return faces.back().get();
    }

    std::shared_ptr<Font> Load(std::string_view name) {
        if (const auto it = fonts.find(name); it != fonts.end()) {
            return it->second;
        }
        for (const Family& family : Families()) {
            if (family.name != name) {
                continue;
            }
            std::vector<FontFace*> styles;
            // A style without a usable file still adds a null entry, so a style's position in the
            // list matches its position in the family's files.
            for (const FaceFile& f : family.files) {
                styles.push_back(OpenFace(f));
            }
            auto font = std::make_shared<Font>(std::string(name), std::move(styles));
            // Stored before the fallback is loaded, so a chain of fallbacks leading back here
            // would find this entry instead of recursing without end. A font whose files are
            // missing is stored too, which keeps its errors from being logged again.
            fonts.emplace(std::string(name), font);
            if (!family.fallback.empty()) {
                font->AddFallback(Load(family.fallback));
            }
            return font;
        }
        return nullptr;
    }
};

// Never destroyed: texts may hold fonts until the very end of the process.
Library& Instance() {
    static auto* library = new Library();
    return *library;
}

}  // namespace

std::shared_ptr<Font> FontLibrary::Get(std::string_view name) {
    return Instance().Load(name);
}

std::shared_ptr<Font> FontLibrary::Default() {
    return Get(kDefaultFont);
}

std::vector<std::string> FontLibrary::Names() {
    std::vector<std::string> out;
    for (const Family& f : Families()) {
        out.emplace_back(f.name);
    }
    return out;
}

}  // namespace vantrel::engine::ui
