#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace devava {

/// What the command line says. An empty member is one that was not given.
struct Options {
  std::filesystem::path dataFolder;
  std::string catalogueUrl;
  std::filesystem::path settingsFile;
};

/// Reads the command line, and any further options that `addMore` declares. Gives an exit status when the program is
/// to end at once, having printed the help, the version or one line of complaint.
std::optional<int> ReadCommandLine(std::string program, int argc, const char* const* argv, Options& options,
                                   const std::function<void(CLI::App&)>& addMore = {});

/// Prints why a program cannot go on, in one line, and gives its exit status.
int Complain(std::string_view program, std::string_view reason);

}  // namespace devava
