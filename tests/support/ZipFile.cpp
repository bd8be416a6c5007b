// Zip archives for tests, written through libzip.
#include "support/ZipFile.h"

#include <zip.h>

#include <stdexcept>

namespace vantrel::test {

void WriteZip(const std::string& path, const std::map<std::string, std::string>& entries) {
    int err = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (z == nullptr) {
        throw std::runtime_error("cannot create " + path);
    }
    for (const auto& [name, content] : entries) {
        // The last argument 0 leaves the buffer with the caller: libzip neither copies nor frees
        // it, and reads it in zip_close. The entries must stay unchanged until then.
        zip_source_t* src = zip_source_buffer(z, content.data(), content.size(), 0);
        zip_file_add(z, name.c_str(), src, ZIP_FL_OVERWRITE);
    }
    // A failed close leaves the archive open, so it has to be discarded before the throw.
    if (zip_close(z) != 0) {
        zip_discard(z);
        throw std::runtime_error("cannot write " + path);
    }
}

}  // namespace vantrel::test
