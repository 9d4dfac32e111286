#include "main/options.h"

#include <CLI/CLI.hpp>

#include "engine/core/strings.h"

namespace devava {
namespace {

std::string CheckNotEmpty(const std::string& text) { return text.empty() ? "it is empty" : ""; }

std::string CheckBaseUrl(const std::string& url) {
  for (const std::string_view scheme : {"http://", "https://"}) {
    if (url.starts_with(scheme) && url.size() > scheme.size()) return "";
  }
  return "\"" + url + "\" is not an http or https address";
}

}  // namespace

std::optional<int> ReadCommandLine(std::string program, int argc, const char* const* argv, Options& options,
                                   const std::function<void(CLI::App&)>& addMore) {
  CLI::App app("Devava Puzzle, a jigsaw game.", program);
  app.set_version_flag("--version", program + " " DEVAVA_VERSION);
  app.add_option("--data-dir", options.dataFolder, "The writable data folder [$XDG_DATA_HOME/devava-puzzle]")
      ->option_text("DIR")
      ->check(CheckNotEmpty);
  app.add_option("--catalogue-url", options.catalogueUrl, "The catalogue server's base URL [the packaged catalogue]")
      ->option_text("URL")
      ->check(CheckBaseUrl);
  app.add_option("--settings", options.settingsFile, "JSON laid over the packaged app settings")
      ->option_text("FILE")
      ->check(CLI::ExistingFile);
  if (addMore) addMore(app);

  try {
    app.parse(argc, argv);
    return std::nullopt;
  } catch (const CLI::Success& request) {
    return app.exit(request);
  } catch (const CLI::ParseError& error) {
    return Complain(program, error.what());
  }
}

int Complain(std::string_view program, std::string_view reason) {
  fmt::print(stderr, "{}: {}\n", program, strings::ReplaceAll(reason, "\n", " "));
  return EXIT_FAILURE;
}

}  // namespace devava
