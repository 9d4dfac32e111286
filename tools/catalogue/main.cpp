/*
 * A command-line tool that builds the picture catalogue, checks its manifest or serves the
 * packaged result over HTTP. Each subcommand fills its own options and does its work in a callback
 * while the arguments are parsed, so errors of the work and of the command line end in the same
 * handler. Building goes from the checked manifest to a list of cuts, then to picture files, a
 * copy of the manifest folder and two seed databases. Serving reads that copy back from the
 * assets.
 */
#include <cstdio>
#include <set>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/clock.h"
#include "engine/storage/folders.h"
#include "platform/catalogue/catalogue_host.h"
#include "platform/catalogue/catalogue_server.h"
#include "store/devava_database.h"
#include "tools/catalogue/catalogue_rules.h"
#include "tools/catalogue/picture_cutter.h"
#include "tools/catalogue/seed.h"

namespace devava {
namespace {

namespace fs = std::filesystem;
using platform::CatalogueManifest;

constexpr std::string_view kTutorialItem = "0024";
constexpr std::string_view kTutorialArt = "art/UITexture/NewPlayer/0024_p.png";
constexpr int kTutorialArtWidth = 1024;

struct MakeOptions {
  fs::path manifest;
  fs::path assets;
  fs::path cache;
};

// An empty public URL means the server's own, and an unset clock skew leaves the host's default in
// force.
struct ServeOptions {
  int port = 0;
  std::string address = "127.0.0.1";
  std::string publicUrl;
  std::optional<int> maxClockSkew;
};

// Lists a cut for each picture at each width, and one more for the tutorial, which needs its
// item's picture at a fixed path and width.
std::vector<Cut> ListCuts(const CatalogueManifest& manifest, const fs::path& assets) {
  std::vector<Cut> cuts;
  for (const auto& picture : manifest.pictures) {
    for (int width : CatalogueManifest::Picture::kWidths) {
      cuts.push_back({picture, width, assets / "catalogue" / CatalogueManifest::PictureFile(picture.name, width)});
    }
  }
  const auto* tutorial = manifest.FindItem(kTutorialItem);
  if (!tutorial) throw std::runtime_error(fmt::format("the tutorial needs the item \"{}\"", kTutorialItem));
  cuts.push_back({*manifest.FindPicture(tutorial->picture), kTutorialArtWidth, assets / kTutorialArt});
  return cuts;
}

/// Removes what earlier builds cut for pictures that the manifest no longer holds, so that none of them is packaged.
void RemoveOtherPictures(const std::vector<Cut>& cuts, const fs::path& folder) {
  // Paths are compared by their spelling, so both sides are normalised: "a/./b" and "a/b" must
  // count as one file.
  std::set<fs::path> wanted;
  for (const Cut& cut : cuts) wanted.insert(cut.file.lexically_normal());
  for (const auto& entry : fs::directory_iterator(folder)) {
    // Where the file is a hard link, only this name goes; the copy in the cache stays for later
    // builds.
    if (!wanted.contains(entry.path().lexically_normal())) fs::remove(entry.path());
  }
}

/// Loads the manifest, and refuses one that breaks a rule of the catalogue.
CatalogueManifest Check(const fs::path& folder) {
  auto manifest = CatalogueManifest::Load(folder);
  if (const auto broken = BrokenRules(manifest); !broken.empty()) {
    throw std::runtime_error(fmt::format("{}: the catalogue breaks {} of its rules:\n  {}", folder.string(),
                                         broken.size(), fmt::join(broken, "\n  ")));
  }
  return manifest;
}

// The check comes first, so a manifest that breaks a rule changes nothing in the assets or the
// cache. The cuts must precede the removal, because linking them creates the folder that is then
// listed.
void Make(const MakeOptions& options) {
  const auto manifest = Check(options.manifest);
  const auto cuts = ListCuts(manifest, options.assets);
  if (const int made = CutPictures(cuts, options.cache)) fmt::print("Cut {} picture files.\n", made);
  RemoveOtherPictures(cuts, options.assets / "catalogue" / "pictures");
  // Overwrites files of the same name, but leaves in place those that the manifest folder no
  // longer has.
  fs::copy(options.manifest, options.assets / "catalogue",
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  WriteSeed(manifest, options.assets / "packaged" / DevavaDatabase::kProductionSeed);
  WriteSeed(WithTestIds(manifest), options.assets / "packaged" / DevavaDatabase::kTestSeed);
}

void Serve(const ServeOptions& options) {
  const fs::path folder = Folders::Assets() / "catalogue";
  auto manifest = CatalogueManifest::Load(folder);
  // Made before the base URL is worked out, since port 0 leaves the choice of a port to the
  // server.
  platform::CatalogueServer server(options.address, options.port);

  std::string baseUrl = options.publicUrl.empty() ? server.Url() : options.publicUrl;
  while (baseUrl.ends_with('/')) baseUrl.pop_back();
  // Lives on this stack frame and is captured by reference below, so it has to outlast Run.
  platform::CatalogueHost host(std::move(manifest), folder, baseUrl);
  if (options.maxClockSkew) host.maxClockSkew = TimeSpan::FromSeconds(*options.maxClockSkew);

  // Singletons are made on first use, which must not be left to the server's threads.
  Clock::Instance();
  fmt::print("Serving the catalogue at {}\n", server.Url());
  // Output to a pipe is buffered, and a program waiting for this line would not see it while the
  // server runs.
  std::fflush(stdout);
  server.Run([&host](const std::string& target) { return host.Answer(target, Clock::Now(), Clock::UtcNow()); });
}

int Run(int argc, char** argv) {
  CLI::App app("Makes and serves the picture catalogue of Devava Puzzle.", "devava-catalogue");
  app.set_version_flag("--version", DEVAVA_VERSION);
  app.require_subcommand(1);

  MakeOptions make;
  auto* maker = app.add_subcommand("make", "Cut the pictures and write the seed databases; the build runs this");
  maker->add_option("--manifest", make.manifest, "The folder of the manifest")->required();
  maker->add_option("--assets", make.assets, "The built assets, to which the results go")->required();
  maker->add_option("--cache", make.cache, "The folder that keeps cut pictures")->required();
  maker->callback([&] {
    // Replaces --cache even though that option is required; an empty variable is ignored.
    if (const char* shared = std::getenv("DEVAVA_PICTURE_CACHE"); shared && *shared) make.cache = shared;
    Make(make);
  });
  maker->footer("The environment variable DEVAVA_PICTURE_CACHE names a cache to use instead, which builds can share.");

  // The callbacks hold references to this and to the other options, which therefore live in Run
  // until parsing is over.
  fs::path checked;
  auto* checker = app.add_subcommand("check", "Only check the manifest against the rules of the catalogue");
  checker->add_option("--manifest", checked, "The folder of the manifest")->required();
  checker->callback([&] { Check(checked); });

  ServeOptions serve;
  auto* server = app.add_subcommand("serve", "Serve the packaged catalogue over HTTP");
  server->add_option("--port", serve.port, "0 picks a free one")->required()->check(CLI::Range(0, 65535));
  server->add_option("--address", serve.address, "The address to listen on")->capture_default_str();
  server->add_option("--public-url", serve.publicUrl, "The base URL under which players reach it, if that differs");
  server->add_option("--max-clock-skew", serve.maxClockSkew, "Refuse time stamps that are more seconds off than this")
      ->check(CLI::NonNegativeNumber);
  server->callback([&] { Serve(serve); });

  try {
    // The callback of the chosen subcommand runs inside this call, so what Make, Check or Serve
    // throws arrives at the handlers below.
    app.parse(argc, argv);
    return 0;
  } catch (const CLI::Success& done) {
    // Help and version requests are thrown too. They must be caught before std::exception, from
    // which they derive, or they would be reported as errors.
    return app.exit(done);
  } catch (const std::exception& error) {
    fmt::print(stderr, "devava-catalogue: {}\n", error.what());
    return 1;
  }
}

}  // namespace
}  // namespace devava

int main(int argc, char** argv) { return devava::Run(argc, argv); }
