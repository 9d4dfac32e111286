/*
 * Turns the command line into an `Options`, checking values as they are parsed so that a bad one
 * ends the program at once. `ReadCommandLine` gives nothing when the program may go on, and
 * otherwise the exit status to return. Parse errors go through `Complain`, which callers can also
 * use for later failures.
 */
#include "main/options.h"

#include <memory>

#include <CLI/CLI.hpp>
#include <curl/curl.h>

#include "engine/core/strings.h"

namespace devava {
namespace {

// CLI11 takes an empty string from a check as acceptance, and other text as the error message.
std::string CheckNotEmpty(const std::string& text) { return text.empty() ? "it is empty" : ""; }

// A scheme is case-blind; what curl cannot parse, or a port that no server can have, is refused here rather than at
// the first request.
std::string CheckBaseUrl(const std::string& url) {
  const std::string refusal = "\"" + url + "\" is not an http or https address";
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
  const auto ports = "\"" + url + "\" names a port that is not one of 1 to 65535";
  if (!parsed) return refusal;
  // The flag lets schemes unknown to this curl build be parsed too, so that the scheme test below
  // decides about them.
  if (const CURLUcode code = curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME);
      code != CURLUE_OK) {
    return code == CURLUE_BAD_PORT_NUMBER ? ports : refusal;
  }
  // A part that the address lacks comes back as an empty string. curl allocates the text, so it is
  // copied and then released with `curl_free`.
  const auto part = [&](CURLUPart which) {
    char* text = nullptr;
    if (curl_url_get(parsed.get(), which, &text, 0) != CURLUE_OK || !text) return std::string();
    std::string copy = text;
    curl_free(text);
    return copy;
  };
  const std::string scheme = part(CURLUPART_SCHEME);
  if ((scheme != "http" && scheme != "https") || part(CURLUPART_HOST).empty()) return refusal;
  if (const std::string port = part(CURLUPART_PORT); !port.empty()) {
    const auto number = strings::Parse<int>(port);
    if (!number || *number < 1 || *number > 65535) return ports;
  }
  return "";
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
  // This must come before parsing, or the added options would be unknown. Variables they are bound
  // to must still exist when `parse` fills them.
  if (addMore) addMore(app);

  try {
    app.parse(argc, argv);
    return std::nullopt;
  } catch (const CLI::Success& request) {
    // Help and version requests also arrive as exceptions. `CLI::Success` derives from
    // `CLI::ParseError`, so its handler must come first, or "--help" would end as a complaint.
    return app.exit(request);
  } catch (const CLI::ParseError& error) {
    return Complain(program, error.what());
  }
}

int Complain(std::string_view program, std::string_view reason) {
  // Line breaks become spaces to keep the message on one line: a reason of two lines prints as
  // one.
  fmt::print(stderr, "{}: {}\n", program, strings::ReplaceAll(reason, "\n", " "));
  return EXIT_FAILURE;
}

}  // namespace devava
