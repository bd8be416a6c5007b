// Rich text: parse, character table, layout and the effect quads.
#include "ui/UIRichText.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "platform/engine/Log.h"

namespace vantrel::ui {

// Starts with 32 entries on the first call. References to single entries hold only until
// adjustCharsCacheSize grows the table, which may move its storage.
std::vector<UIRichText::CharInfo>& UIRichText::chars() {
    static std::vector<CharInfo> table(charsCacheStep);
    return table;
}

// Copies the base part alone. The parse results, the counters and the mesh pointer start at their
// defaults, and the copy fills them on its own rebuild.
UIRichText::UIRichText(const UIRichText& other) : CloneableComponent(other) {}

// Works on the bytes of the text, unlike the parser, which counts UTF-16 units. For "</outline>"
// at 0 the '>' is at 9 and the name starts at 2, giving a length of 10.
std::size_t UIRichText::TagLengthAt(std::string_view text, std::size_t at) const {
    if (const std::size_t native = Text::TagLengthAt(text, at); native > 0) {
        return native;
    }
    const std::size_t close =
        at < text.size() && text[at] == '<' ? text.find('>', at + 1) : std::string_view::npos;
    if (close == std::string_view::npos) {
        return 0;
    }
    // Reading one past `at` is within bounds, because a '>' was found at that place or later.
    const std::size_t nameAt = text[at + 1] == '/' ? at + 2 : at + 1;
    const std::string_view rest = text.substr(nameAt, close - nameAt);
    const UIRichTextParser::TagPattern* longest = nullptr;
    for (const UIRichTextParser::TagPattern& p : UIRichTextParser::patterns) {
        // The names are ASCII: each UTF-16 unit of a name is one byte of the text.
        const bool starts =
            rest.size() >= p.name.size() &&
            std::equal(p.name.begin(), p.name.end(), rest.begin(),
                       [](char16_t n, char c) { return n == static_cast<unsigned char>(c); });
        // The longest name has to win because names share beginnings: "image" also starts with
        // "i", and taking that one would make the tag a native one.
        if (starts && (longest == nullptr || p.name.size() > longest->name.size())) {
            longest = &p;
        }
    }
    // A native name gives 0 here since the base class has already declined the tag: "<big>"
    // matches "b" and so does not count as an effect tag.
    return longest != nullptr && !IsNativeTag(longest->tag) ? close - at + 1 : 0;
}

void UIRichText::adjustCharsCacheSize(int cacheSize) {
    // The generator never lays out more than this, so a longer table would never be read.
    cacheSize = std::min(cacheSize, engine::ui::TextGenerator::kMaxCharacters);
    auto size = static_cast<int>(chars().size());
    const int before = size;
    // Grows in whole steps: from 32 entries, a request for 40 gives 64.
    while (size < cacheSize) {
        size += charsCacheStep;
    }
    if (size != before) {
        chars().assign(static_cast<std::size_t>(size), CharInfo{});
    }
    // Resets the whole table, not just the first `cacheSize` entries, since the rest may still
    // hold marks of another text. `line` is left alone; markLines writes it after the layout.
    for (CharInfo& c : chars()) {
        c.visible = true;
        c.outlineDeep = c.gradientDeep = c.shadowDeep = c.underlineDeep = c.clickDeep = 0;
    }
}

engine::Rect UIRichText::charRect(int index) const {
    const engine::ui::TextGenerator& generator = cachedTextGenerator();
    if (index < 0 || index >= generator.visibleCharacterCount()) {
        return {};
    }
    const auto& lines = generator.lines();
    // Finds the first line that starts after `index`; the one before it holds the character. With
    // lines starting at 0, 10 and 20, both index 10 and index 12 stop at 20 and so belong to the
    // line starting at 10.
    const auto line =
        std::upper_bound(lines.begin(), lines.end(), index,
                         [](int k, const engine::ui::TextLine& l) { return k < l.startCharIndex; });
    const float height = line != lines.begin() ? std::prev(line)->height : 0.0f;
    const engine::ui::TextCharacter& c = generator.characters()[static_cast<std::size_t>(index)];
    const float unit = 1.0f / unitScale_;
    return {c.cursor.x * unit, (c.cursor.y - height) * unit, c.width * unit, height * unit};
}

void UIRichText::OnPopulateMesh(engine::ui::VertexHelper& vh) {
    // Set before anything is drawn, because submit() divides by it. charRect() goes on using it
    // until the next rebuild.
    unitScale_ = pixelsPerUnit();
    // False when the first scan step already ends the scan, for instance with no '<' at all or an
    // unknown tag name. `effects_` is then left empty.
    if (!parse()) {
        Text::OnPopulateMesh(vh);
        // The table and the display string describe what was drawn: the markup as it stands.
        parsedText_ = text();
        adjustCharsCacheSize(cachedTextGenerator().characterCount());
        markLines();
        return;
    }
    layout();
    vh_ = &vh;
    vh.Clear();
    effectQuads_ = 0;
    effectsCut_ = false;
    render();
    // The helper belongs to the caller and is used only while render() runs, so the pointer is not
    // kept.
    vh_ = nullptr;
    if (effectsCut_) {
        engine::Log::Error("UIRichText: a text whose effects need more than " +
                           std::to_string(kMaxEffectQuads) + " quads is shown cut");
    }
}

bool UIRichText::parse() {
    tp_.reset(text());
    effects_.clear();
    es_.clear();
    Effect eff;
    bool ret = false;
    if (!tp_.parseEffect(es_, eff, ret)) {
        return false;
    }
    do {
        // Opening tags and native tags also continue the scan but leave `ret` false; only the
        // closing tag of an effect completes a range.
        if (ret) {
            effects_.push_back(eff);
        }
    } while (tp_.parseEffect(es_, eff, ret));
    // Read before the test for unclosed tags. Markup with a tag left open therefore keeps its
    // display text and loses its effects, whereas an error met during the scan has already
    // replaced the text.
    parsedText_ = tp_.toString();
    const auto length = static_cast<int>(tp_.displayText().size());
    if (!es_.empty()) {
        tp_.close(true);
    }
    if (tp_.isError()) {
        effects_.clear();
    }
    Effect whole;
    whole.tag = Tags::Text;
    whole.ib = length;
    // Goes in front so that the stable sort keeps it ahead of any text tag of depth 0; render()
    // draws the glyphs from the first text record it meets.
    effects_.insert(effects_.begin(), whole);
    adjustCharsCacheSize(length);

    const auto tableSize = static_cast<int>(chars().size());
    // Runs in closing order, so an outer tag comes after the tags inside it and overwrites their
    // depth. Where two outlines nest, the characters end up with the depth of the outer one, and
    // only that one is drawn on them.
    for (const Effect& e : effects_) {
        if (e.tag == Tags::Text) {
            continue;  // marks nothing; skipped, many nested text tags stay cheap
        }
        for (int j = std::max(0, e.ia); j < std::min(e.ib, tableSize); ++j) {
            CharInfo& c = chars()[static_cast<std::size_t>(j)];
            switch (e.tag) {
                case Tags::Image:
                    c.visible = false;
                    break;
                case Tags::Shadow:
                    c.shadowDeep = e.deep;
                    break;
                case Tags::Outline:
                    c.outlineDeep = e.deep;
                    break;
                case Tags::Gradient:
                    c.gradientDeep = e.deep;
                    break;
                case Tags::Underline:
                    c.underlineDeep = e.deep;
                    break;
                case Tags::Click:
                    c.clickDeep = e.deep;
                    break;
                default:
                    break;
            }
        }
    }
    // Must follow the marking above, which needs the closing order. Sorting by tag value also sets
    // the drawing order: outlines (7) lie under the glyphs (8), gradients (9) over them.
    std::stable_sort(effects_.begin(), effects_.end(), [](const Effect& a, const Effect& b) {
        return a.tag != b.tag ? a.tag < b.tag : a.deep < b.deep;
    });
    return true;
}

void UIRichText::layout() {
    LayOut(parsedText_);
    markLines();
}

// Needs a finished layout and a table already reset by adjustCharsCacheSize, which would otherwise
// make the hidden entries visible again. The last line reaches to the end of the table.
void UIRichText::markLines() {
    const engine::ui::TextGenerator& generator = cachedTextGenerator();
    const auto tableSize = static_cast<int>(chars().size());
    const auto& lines = generator.lines();
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const int from = lines[l].startCharIndex;
        const int to = l + 1 < lines.size() ? lines[l + 1].startCharIndex : tableSize;
        for (int k = std::max(0, from); k < std::min(to, tableSize); ++k) {
            chars()[static_cast<std::size_t>(k)].line = static_cast<int>(l);
        }
    }
    for (int k = std::max(0, generator.visibleCharacterCount()); k < tableSize; ++k) {
        chars()[static_cast<std::size_t>(k)].visible = false;
    }
}

void UIRichText::render() {
    const int visible =
        std::min(cachedTextGenerator().visibleCharacterCount(), static_cast<int>(chars().size()));
    bool glyphsDrawn = false;
    for (const Effect& eff : effects_) {
        // The first text record spans the whole display string and draws every glyph; text
        // tags only group characters, so the records of the tags draw nothing more.
        if (eff.tag == Tags::Text) {
            if (glyphsDrawn) {
                continue;
            }
            glyphsDrawn = true;
        } else if (effectsCut_) {
            // Goes on instead of leaving the loop: outlines are sorted before the text record, so
            // the bound can be hit before any glyph is drawn.
            continue;
        }
        for (int k = std::max(0, eff.ia); k < std::min(eff.ib, visible); ++k) {
            ci_ = chars()[static_cast<std::size_t>(k)];
            renderEffect(eff, k);
        }
    }
}

void UIRichText::renderEffect(const Effect& eff, int charIndex) {
    const auto& verts = cachedTextGenerator().vertices();
    // Each character owns four vertices in a row; character 3 uses 12 to 15. They are copied to
    // `temp_`, so the generator's own vertices stay unchanged.
    const auto first = static_cast<std::size_t>(charIndex) * 4;
    if (first + 3 >= verts.size()) {
        return;
    }
    std::copy_n(verts.begin() + static_cast<std::ptrdiff_t>(first), 4, temp_.begin());
    // Spaces, line breaks and tag characters draw nothing, as in the plain text's mesh.
    if (temp_[0].position == temp_[2].position) {
        return;
    }
    switch (eff.tag) {
        case Tags::Outline:
            // The count must match what applyOutline emits: four directions, each with one
            // straight copy and `precision` more. A precision of 2 needs 12 quads per glyph.
            if (ci_.outlineDeep == eff.deep && reserveEffectQuads(4 * (1 + precisionOf(eff)))) {
                applyOutline(eff);
            }
            break;
        case Tags::Gradient:
            if (ci_.gradientDeep == eff.deep && reserveEffectQuads(1)) {
                applyGradient(eff);
            }
            break;
        case Tags::Text:
            if (ci_.gradientDeep == 0) {
                submit();
            }
            break;
        default:
            break;
    }
}

int UIRichText::precisionOf(const Effect& eff) {
    // Negative counts copy nothing more; a huge count is bounded by the glyph's own cost.
    return std::clamp(eff.precision, 0, 64);
}

bool UIRichText::reserveEffectQuads(int count) {
    // A request is granted whole or not at all. With 65530 quads counted, a request for 12 is
    // refused, and so is a later one for a single quad.
    if (effectsCut_ || effectQuads_ + count > kMaxEffectQuads) {
        effectsCut_ = true;
        return false;
    }
    effectQuads_ += count;
    return true;
}

void UIRichText::applyOutline(const Effect& eff) {
    temp2_ = temp_;
    const float s = eff.size;
    // Each call draws one straight copy and one quarter of the circle, whose signs come from the
    // last two arguments. With size 2 the first call puts a copy at (-2, 0) and its arc runs from
    // there towards (0, 2).
    applyOutlineOnce(eff, -s, 0.0f, -s, s);
    applyOutlineOnce(eff, s, 0.0f, s, s);
    applyOutlineOnce(eff, 0.0f, -s, s, -s);
    applyOutlineOnce(eff, 0.0f, s, -s, -s);
}

void UIRichText::applyOutlineOnce(const Effect& eff, float dx, float dy, float rx, float ry) {
    engine::Color tint = eff.color;
    tint.a *= color().a;
    const engine::Color32 c = engine::Color32::From(tint);
    const auto emit = [&](float ox, float oy) {
        for (std::size_t i = 0; i < 4; ++i) {
            // Starts again from the saved glyph each time, because submit() scales `temp_` in
            // place.
            temp_[i] = temp2_[i];
            temp_[i].position.x += ox;
            temp_[i].position.y += oy;
            temp_[i].color = c;
        }
        submit();
    };
    emit(dx, dy);
    const int precision = precisionOf(eff);
    for (int n = 1; n <= precision; ++n) {
        // Splits the quarter evenly and leaves out its ends, which the straight copies cover: a
        // precision of 2 gives 30 and 60 degrees.
        const float angle = 1.5707964f / static_cast<float>(precision + 1) * static_cast<float>(n);
        emit(std::cos(angle) * rx, std::sin(angle) * ry);
    }
}

void UIRichText::applyGradient(const Effect& eff) {
    const auto& lines = cachedTextGenerator().lines();
    const bool known = ci_.line >= 0 && static_cast<std::size_t>(ci_.line) < lines.size();
    const float top = known ? lines[static_cast<std::size_t>(ci_.line)].topY : 0.0f;
    const float height = known ? lines[static_cast<std::size_t>(ci_.line)].height : 0.0f;
    for (engine::ui::UIVertex& v : temp_) {
        // Measured before submit() scales the vertices, while they share the generator's units
        // with `topY`. In a line with top 100 and height 20, a vertex at 95 gets 0.25. Without a
        // known line or height, the first colour is used.
        const float t =
            height > 0.0f ? std::clamp((top - v.position.y) / height, 0.0f, 1.0f) : 0.0f;
        engine::Color c = engine::Color::Lerp(eff.color, eff.color2, t);
        c.a = color().a;
        v.color = engine::Color32::From(c);
    }
    submit();
}

void UIRichText::submit() {
    for (engine::ui::UIVertex& v : temp_) {
        v.position = v.position * (1.0f / unitScale_);
        // A hidden character still adds its quad, only with alpha 0, whichever effect is being
        // drawn.
        if (!ci_.visible) {
            v.color.a = 0;
        }
    }
    vh_->AddUIVertexQuad(temp_);
}

}  // namespace vantrel::ui
