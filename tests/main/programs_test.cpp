/*
 * Runs the built game and its driver as child processes and judges them by exit status, standard
 * output, standard error and what is left on disk. Every test gets a fixture of its own, with a
 * temporary folder and a data path inside it. Start-ups that must fail go through one shared
 * helper, while the driver's tests feed it JSON lines and read what it answers or saves.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/core/strings.h"
#include "engine/storage/files.h"
#include "main/data_folder.h"
#include "tests/support/process.h"

namespace devava {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Programs : public testing::Test {
 protected:
  // A refusal is exit status 1, nothing on standard output and exactly one line on standard error.
  // The single matcher in ElementsAre makes a second line fail, even if the reason is in the
  // first.
  void ExpectRefusal(std::vector<std::string> arguments, const std::string& reason) {
    SCOPED_TRACE(reason);
    Process program(std::move(arguments));
    EXPECT_EQ(program.Wait(), 1);
    EXPECT_THAT(strings::Lines(program.Errors()), ElementsAre(HasSubstr(reason)));
    EXPECT_EQ(program.Output(), "");
  }

  const std::string puzzle = BuiltProgram("devava-puzzle");
  const std::string drive = BuiltProgram("devava-drive");
  TempFolder folder;
  // Built from the folder's path, so it must stay declared after it. The fixture does not create
  // it, which lets a test see whether a program did.
  const std::string data = folder.Path() / "data";
};

TEST_F(Programs, ABadOptionGivesOneLineAndChangesNothing) {
  const std::string settings = folder.Path() / "settings.json";
  files::Write(settings, R"({"no_such_key": ""})");
  const std::array<std::string, 4> cases[] = {
      {puzzle, "--seed", "1", "--seed"},
      {puzzle, "--catalogue-url", "file:///etc", "not an http or https address"},
      {puzzle, "--catalogue-url", "http://[::1", "not an http or https address"},
      {puzzle, "--catalogue-url", "http://127.0.0.1:99999", "99999"},
      {puzzle, "--catalogue-url", "https://", "not an http or https address"},
      {puzzle, "--settings", settings, "no_such_key"},
      {puzzle, "--settings", settings + ".absent", "does not exist"},
      {drive, "--now", "2022/02/30 10:00:00", "not a time"},
      {drive, "--screen", "1080x0", "not a size"},
      {drive, "--seed", "many", "not a whole number"},
  };
  for (const auto& [program, option, value, reason] : cases) {
    ExpectRefusal({program, "--data-dir", data, option, value}, reason);
    // All rows share this path, so it also shows that an option is refused before the data folder
    // is made.
    EXPECT_FALSE(files::Exists(data));
  }
}

TEST_F(Programs, AnUnwritableOrHeldDataFolderIsRefused) {
  ExpectRefusal({puzzle, "--data-dir", "/proc"}, "cannot be written");
  // Held until the end of the test, so the driver starts while the lock is taken.
  const DataFolderLock held(data);
  ExpectRefusal({drive, "--data-dir", data}, "another running copy");
  EXPECT_TRUE(std::filesystem::is_empty(data));
}

TEST_F(Programs, ADatabaseThatCannotBeWrittenIsRefused) {
  const std::filesystem::path store = std::filesystem::path(data) / "DevavaGameCache.db";
  files::Write(store, "");
  std::filesystem::permissions(store, std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);
  std::vector<std::string> command = {puzzle, "--data-dir", data};
  // The superuser passes every permission, so the game runs as another, who owns the folder.
  if (geteuid() == 0) {
    // Lets the other user pass through the temporary folder; without it the path to the database
    // could not be followed at all.
    std::filesystem::permissions(folder.Path(), std::filesystem::perms::others_exec,
                                 std::filesystem::perm_options::add);
    for (const std::string& path : {data, store.string()}) ASSERT_EQ(chown(path.c_str(), 65534, 65534), 0);
    // setpriv replaces itself with the game, so the exit status and output are still the game's
    // own.
    command.insert(command.begin(), {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
  }
  ExpectRefusal(command, store.string() + ": it cannot be written");
}

TEST_F(Programs, ADatabaseInTheWayOfAStartIsRefusedInOneLine) {
  // A link that leads to itself can be neither looked at, nor used, nor told from a damaged file.
  const std::filesystem::path store = std::filesystem::path(data) / "DevavaGameCache.db";
  std::filesystem::create_directories(data);
  std::filesystem::create_symlink("DevavaGameCache.db", store);
  ExpectRefusal({drive, "--data-dir", data}, "cannot use the database " + store.string());
  // is_symlink looks at the link without following it, so the loop does no harm here, and a
  // program that replaced the link would fail.
  EXPECT_TRUE(std::filesystem::is_symlink(store));
}

TEST_F(Programs, WithoutADisplayTheGameSaysSo) {
  // An emptied environment names no display, and the runtime folder given holds no Wayland socket
  // to fall back on.
  ExpectRefusal({"env", "-i", "XDG_RUNTIME_DIR=" + folder.Path().string(), puzzle, "--data-dir", data}, "display");
}

TEST_F(Programs, TheDriverAnswersEveryLineAndSurvivesBadOnes) {
  const std::vector<std::string> bad = {
      "",
      "step",
      "[1]",
      R"({"do":"dance"})",
      R"({"do":"step","frames":-1})",
      R"({"do":"step","frames":1.5})",
      R"({"do":"tap","x":"left","y":1})",
      R"({"do":"tap","x":1e300,"y":1})",
      R"({"do":"touch","id":0,"phase":"hover","x":1,"y":1})",
      R"({"do":"clock","now":"noon"})",
      R"({"do":"shot","file":"/proc/shot.png"})",
  };
  std::string input;
  for (const std::string& line : bad) input += line + "\n";
  Process driver({drive, "--data-dir", data}, input + R"({"do":"step","frames":3}
{"do":"quit"}
{"do":"step"})");
  ASSERT_EQ(driver.Wait(), 0) << driver.Errors();

  const auto answers = strings::Lines(driver.Output());
  // The 11 bad lines, the step and the quit make 13 answers: the empty line gets one too, and the
  // step after the quit gets none.
  ASSERT_EQ(answers.size(), bad.size() + 2);
  for (size_t i = 0; i < bad.size(); ++i) {
    // Frame 0 throughout means that no bad line moved the game on.
    EXPECT_THAT(answers[i], HasSubstr(R"({"ok":false,"frame":0,"scene":"FirstPage","errors":0,"error":")")) << bad[i];
  }
  EXPECT_THAT(answers.back(), HasSubstr(R"({"ok":true,"frame":3,)"));
}

// The game's warnings and errors reach standard error in every build; its chatter does not.
TEST_F(Programs, DamagedPreferencesAreSaidOnStandardErrorAndCostOnlyTheirValues) {
  files::Write(std::filesystem::path(data) / "preferences.json",
               R"({"confirm_privacy": 1, "KEY_WinGameCount": 4, "KEY_SoundOnOff": null, "KEY_InstallDay": 12345})");
  Process driver({drive, "--data-dir", data, "--catalogue-url", "HTTP://127.0.0.1:9"}, R"({"do":"step","frames":90}
{"do":"quit"})");
  ASSERT_EQ(driver.Wait(), 0) << driver.Errors();
  const std::vector<std::string> lines = strings::Lines(driver.Errors());
  for (const char* key : {"\"KEY_SoundOnOff\"", "\"KEY_InstallDay\""}) {
    // Exactly one line for each damaged key, so a warning repeated over the 90 frames fails as
    // well.
    EXPECT_EQ(std::ranges::count_if(lines, [&](const std::string& line) { return line.find(key) != line.npos; }), 1)
        << key << " in:\n"
        << driver.Errors();
  }
  EXPECT_THAT(lines, testing::Each(testing::Not(testing::StartsWith("info"))));
  const std::string kept = files::Read(std::filesystem::path(data) / "preferences.json").value_or("");
  EXPECT_THAT(kept, HasSubstr(R"("KEY_WinGameCount": 4)"));
  // The null has given way to 1 in the saved file, while the sound count of 4 beside it is kept.
  EXPECT_THAT(kept, HasSubstr(R"("KEY_SoundOnOff": 1)"));
}

}  // namespace
}  // namespace devava
