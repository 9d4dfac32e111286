/*
 * Reads the command line, builds a driver from it and answers requests from standard input on
 * standard output. The Read functions turn an option's text into a value or throw a validation
 * error that names the option. ReadCommandLine receives them through a callback, next to the
 * options it handles itself.
 */
#include <csignal>
#include <iostream>

#include <CLI/CLI.hpp>

#include "engine/core/strings.h"
#include "engine/render/bitmap.h"
#include "tools/drive/protocol.h"

namespace devava {
namespace {

constexpr char kProgram[] = "devava-drive";

DateTime ReadTime(const std::string& text) {
  if (const auto time = DateTime::Parse(text)) return *time;
  throw CLI::ValidationError("--now", "\"" + text + "\" is not a time as yyyy/MM/dd HH:mm:ss");
}

int64_t ReadSeed(const std::string& text) {
  if (const auto seed = strings::Parse<int64_t>(text)) return *seed;
  throw CLI::ValidationError("--seed", "\"" + text + "\" is not a whole number");
}

// Text without an "x" gives a single part that is both front and back, so "1080" would pass as
// 1080 by 1080 if the number of parts were not checked. A side that does not parse becomes 0 and
// fails the lower bound.
glm::ivec2 ReadScreen(const std::string& text) {
  const auto sides = strings::Split(text, 'x');
  const int width = strings::Parse<int>(sides.front()).value_or(0);
  const int height = strings::Parse<int>(sides.back()).value_or(0);
  if (sides.size() == 2 && std::min(width, height) > 0 && std::max(width, height) <= Bitmap::kLongestSide) {
    return {width, height};
  }
  throw CLI::ValidationError("--screen", "\"" + text + "\" is not a size such as 1080x1920");
}

void AddDriverOptions(CLI::App& app, DriverOptions& options) {
  // The stored callback keeps a reference to the field and runs during parsing, so the options
  // must outlive the parse.
  const auto add = [&](const char* name, const char* value, const char* help, auto& field, auto read) {
    const auto store = [&field, read](const std::string& text) { field = read(text); };
    app.add_option_function<std::string>(name, store, help)->option_text(value);
  };
  app.description("Devava Puzzle without a window: one JSON request a line in, one answer a line out.");
  add("--now", "TIME", "Local time at frame 0, as \"yyyy/MM/dd HH:mm:ss\"", options.now, ReadTime);
  add("--seed", "N", "The seed of the random source", options.seed, ReadSeed);
  add("--screen", "WxH", "The logical screen [1080x1920]", options.screen, ReadScreen);
  app.add_flag("--offline", options.offline, "Start with the network off");
}

}  // namespace
}  // namespace devava

int main(int argc, char** argv) {
  using namespace devava;
  DriverOptions options;
  const auto addMore = [&](CLI::App& app) { AddDriverOptions(app, options); };
  // A status here means that the run ends before a game is built, with that status as the exit
  // code.
  if (const auto status = ReadCommandLine(kProgram, argc, argv, options, addMore)) return *status;
  // A reader that goes away ends the run as the end of the input does.
  std::signal(SIGPIPE, SIG_IGN);
  try {
    // Starting the game can throw as well as serving it, so both stand inside the try.
    Driver driver(options);
    ServeRequests(driver, std::cin, std::cout);
  } catch (const std::exception& error) {
    return Complain(kProgram, error.what());
  }
}
