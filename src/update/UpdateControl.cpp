// Reading the update control file: six lines, Android and iOS interleaved.
#include "update/UpdateControl.h"

#include <algorithm>
#include <vector>

#include "platform/engine/TextSplit.h"

namespace vantrel::update {

UpdateControl ParseUpdateControl(std::string_view text, ControlBranch branch) {
    UpdateControl control;
    if (branch == ControlBranch::None) {
        return control;
    }
    const std::vector<std::string> lines = engine::SplitLines(text);
    const std::size_t first = branch == ControlBranch::Android ? 0 : 1;
    const auto line = [&](std::size_t index) {
        return index < lines.size() ? lines[index] : std::string();
    };
    control.version = line(first);
    control.baseUrl = line(first + 2);
    // With "\r\n" line ends the version and page keep their '\r'; the base URL alone loses it.
    std::erase(control.baseUrl, '\r');
    control.pageUrl = line(first + 4);
    return control;
}

}  // namespace vantrel::update
