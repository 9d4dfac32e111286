#include <cstring>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/strings.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "tests/support/process.h"

namespace devava {
namespace {

namespace fs = std::filesystem;

constexpr int kDesktopWidth = 800;
constexpr int kDesktopHeight = 600;
constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kGreen = 0x00FF00;

/// A switch in the upper half that turns the lower half green. It lies over whatever the game's services put up.
constexpr std::string_view kScene = R"(
<Scene>
  <Object name="Canvas">
    <Canvas sortOrder="1000000"/>
    <Object name="Page" stretch="0"><Image color="#FF0000"/></Object>
    <Object name="Switch" stretch="0 1200 0 0">
      <Image color="#0000FF"/>
      <Toggle whenOn="Lamp"/>
      <Object name="Lamp" stretch="0 -1200 0 720" active="false"><Image color="#00FF00"/></Object>
    </Object>
  </Object>
</Scene>)";

bool Eventually(const std::function<bool()>& condition) {
  for (int tries = 0; tries < 1200; ++tries) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

/// The colour in the middle of the X server's screen, which it keeps as an XWD file: a header, then rows of pixels.
uint32_t ColourInTheMiddle(const fs::path& screenFile) {
  constexpr size_t kRowBytes = kDesktopWidth * sizeof(uint32_t);
  const std::string screen = files::Read(screenFile).value();
  uint32_t pixel = 0;
  std::memcpy(&pixel, &screen.at(screen.size() - kDesktopHeight / 2 * kRowBytes + kRowBytes / 2), sizeof pixel);
  return pixel & 0xFFFFFF;
}

/// A copy of the game that differs only in its first scene.
fs::path InstallGame(const fs::path& folder) {
  for (const char* name : {"bin", "assets"}) fs::create_directory(folder / name);
  for (const auto& entry : fs::directory_iterator(Folders::Assets())) {
    const fs::path name = entry.path().filename();
    if (name != "layouts") fs::create_symlink(entry, folder / "assets" / name);
  }
  fs::copy(Folders::Assets() / "layouts", folder / "assets/layouts", fs::copy_options::recursive);
  files::Write(folder / "assets/layouts/Scenes/FirstPage.xml", kScene);
  fs::copy(BuiltProgram("devava-puzzle"), folder / "bin");
  return folder / "bin/devava-puzzle";
}

TEST(RealWindow, AClickChangesWhatItShowsAndItClosesCleanly) {
  const TempFolder folder;
  Process server({"Xvfb", "-displayfd", "1", "-noreset", "-fbdir", folder.Path(), "-screen", "0",
                  fmt::format("{}x{}x24", kDesktopWidth, kDesktopHeight)});
  ASSERT_TRUE(Eventually([&] { return server.Output().ends_with('\n'); })) << server.Errors();
  const std::string display = fmt::format("DISPLAY=:{}", strings::Trim(server.Output()));
  const auto shows = [&](uint32_t colour) {
    return Eventually([&] { return ColourInTheMiddle(folder.Path() / "Xvfb_screen0") == colour; });
  };

  // SDL asks for a desktop bus, and where there is none the bus library loses a block.
  const fs::path knownLeaks = folder.Path() / "known-leaks";
  files::Write(knownLeaks, "leak:libdbus-1.so\n");
  Process game({"env", display, "LSAN_OPTIONS=suppressions=" + knownLeaks.string(), "SDL_VIDEODRIVER=x11",
                "SDL_AUDIODRIVER=dummy", InstallGame(folder.Path()), "--data-dir", folder.Path() / "data"});
  ASSERT_TRUE(shows(kRed)) << game.Errors();

  // With no window manager, the pointer's arrival is what gives the window the focus.
  Process click({"env", display, "xdotool", "mousemove", std::to_string(kDesktopWidth / 2),
                 std::to_string(kDesktopHeight / 4), "sleep", "0.3", "click", "1"});
  ASSERT_EQ(click.Wait(), 0) << click.Errors();
  EXPECT_TRUE(shows(kGreen));
  EXPECT_EQ(game.Terminate(), 0) << game.Errors();
}

}  // namespace
}  // namespace devava
