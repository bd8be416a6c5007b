// Fuzzes the readers of the content server's texts: the control file, the versions it holds,
// the server manifest and the local manifest, and the selection between them.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "update/ResourceManifest.h"
#include "update/UpdateControl.h"
#include "update/VersionCompare.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    using namespace vantrel;
    const update::UpdateControl control =
        update::ParseUpdateControl(text, update::ControlBranch::Android);
    update::CompareVersions("1.2.3.4", control.version);
    update::CompareVersions(control.version, control.pageUrl);
    std::map<std::string, std::string> local;
    try {
        local = update::ParseLocalManifest(text);
    } catch (const update::ManifestError&) {
    }
    try {
        update::SelectDownloads(local, update::ParseServerManifest(update::ManifestLines(text)));
    } catch (const update::ManifestError&) {
    }
    return 0;
}
