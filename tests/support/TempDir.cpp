// A temporary directory for one test.
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace vantrel::test {

namespace fs = std::filesystem;

// The name joins tag, process id and running test, so parallel processes get separate folders. Two
// objects in one test need different tags: with the same one, the second empties the folder of the
// first.
TempDir::TempDir(std::string_view tag) {
    std::string name = "vantrel-" + std::string(tag) + "-" + std::to_string(::getpid());
    if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info()) {
        name += std::string("-") + info->test_suite_name() + "." + info->name();
    }
    // Parameterised names carry '/'.
    for (char& c : name) {
        // A slash left in the name would make nested folders, and the destructor would remove just
        // the innermost.
        if (c == '/') {
            c = '_';
        }
    }
    path_ = fs::temp_directory_path() / name;
    fs::remove_all(path_);
    fs::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code overload reports failure without throwing, which a destructor must not do.
    fs::remove_all(path_, ec);
}

fs::path TempDir::Write(const fs::path& relative, std::string_view content) const {
    const fs::path full = path_ / relative;
    fs::create_directories(full.parent_path());
    // The temporary stream closes at the end of this statement, so the content is flushed before
    // the caller gets the path.
    std::ofstream(full, std::ios::binary)
        .write(content.data(), static_cast<std::streamsize>(content.size()));
    return full;
}

std::string TempDir::Read(const fs::path& relative) const {
    std::ifstream in(path_ / relative, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace vantrel::test
