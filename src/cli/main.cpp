// The `vantrel` executable: runs game packages and publishes content manifests.
#include <iostream>
#include <string>
#include <vector>

#include "cli/DiffCommand.h"
#include "cli/LuacheckConfig.h"
#include "cli/ManifestCommand.h"
#include "cli/RunCommand.h"
#include "cli/TestCommand.h"

namespace {

// Chooses a command by the first argument and hands the remaining ones to that command's function,
// whose result becomes the exit status. Help and version are answered here, on standard output
// with status 0. A missing or unknown command prints the usage on standard error and gives status
// 2, so scripts can tell it from a request for help.
constexpr const char* kUsage = R"(Usage: vantrel COMMAND [arguments]

Commands:
  run PACKAGE [options]   run a game package (see vantrel run --help)
  manifest DIR [options]  write files.txt and version.txt for a resource folder
                          (see vantrel manifest --help)
  test PACKAGE [FILE ...] run the game's test files (see vantrel test --help)
  diff EXPECTED ACTUAL    compare two frames or folders of frames (see vantrel diff --help)
  luacheckrc [FILE]       write a luacheck configuration naming the host's classes
  --help, -h              show this text
  --version               show the version
)";

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        std::cerr << kUsage;
        return 2;
    }
    const std::string& command = args.front();
    // The command word is left out, so each command sees only its own arguments. Adding 1 to
    // begin() is valid because an empty list has already returned.
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (command == "--help" || command == "-h") {
        std::cout << kUsage;
        return 0;
    }
    if (command == "--version") {
        std::cout << "vantrel " << VANTREL_VERSION << "\n";
        return 0;
    }
    if (command == "run") {
        return vantrel::cli::RunCommand(rest, std::cout, std::cerr);
    }
    if (command == "test") {
        return vantrel::cli::TestCommand(rest, std::cout, std::cerr);
    }
    if (command == "diff") {
        return vantrel::cli::DiffCommand(rest, std::cout, std::cerr);
    }
    if (command == "luacheckrc") {
        return vantrel::cli::LuacheckCommand(rest, std::cout, std::cerr);
    }
    if (command == "manifest") {
        return vantrel::cli::ManifestCommand(rest, std::cout, std::cerr);
    }
    // Reached only when no name above matched, as each branch returns.
    std::cerr << "vantrel: unknown command '" << command << "'\n\n" << kUsage;
    return 2;
}
