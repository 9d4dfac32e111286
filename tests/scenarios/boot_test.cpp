/*
 * Starts the app again and again from prepared folders and checks what each start makes of them:
 * the stored rows, the copied files, the languages and the way to Home. Repackage sets up a
 * changed package for the next start, and ReachHome then restarts and waits for Home, so a
 * scenario calls them in that order. The data folder lasts between starts, which lets a scenario
 * compare a first start with a later one. The last two scenarios test the loading overlays on a
 * canvas of their own.
 */
#include "app/coroutine_manger.h"
#include "app/focus_listen.h"
#include "app/scene_utils.h"
#include "app/time_manager.h"
#include "config/coin_config.h"
#include "config/player_configuration.h"
#include "engine/core/clock.h"
#include "engine/core/strings.h"
#include "engine/scene/layout.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "i18n/mulit_language_manager_text.h"
#include "model/game_configuration.h"
#include "services/audio_manger.h"
#include "services/game_manager.h"
#include "start/loading/game_loading_big.h"
#include "start/loading/loading_big.h"
#include "tests/support/scenario.h"

namespace devava {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

constexpr std::string_view kStore = "DevavaGameCache.db";

class Boot : public Scenario {
 protected:
  // Consent 1 lets the start pass the privacy dialog, which holds it for 0 and 2. Without it no
  // scenario would reach Home.
  Boot() { game.preferences = {{"confirm_privacy", 1}, {"KEY_ShowNewPlayer", 0}}; }

  void ReachHome() {
    game.Restart();
    game.WaitForScene("Home", 5s);
  }
  static size_t PictureCount() { return GameConfiguration::Instance().everyPuzzleInfo.size(); }

  /// Gives the next start a packaged folder in which that file has other contents, or is missing.
  void Repackage(const std::string& file, std::optional<std::string> contents) {
    // The hook runs only at the next start, after this call has returned, so it keeps its own
    // copies of the name and the contents.
    game.prepare = [this, file, contents] {
      namespace fs = std::filesystem;
      // Without overwrite_existing the copy would fail at the first file left from an earlier
      // start, as the same folder is filled again.
      fs::copy(Folders::Packaged(), packaged.Path(),
               fs::copy_options::recursive | fs::copy_options::overwrite_existing);
      // An empty string still writes a file; only nullopt removes it.
      contents ? files::Write(packaged.Path() / file, *contents) : fs::remove(packaged.Path() / file);
      // Comes last, because the copy above reads from the folder that was set until now.
      Folders::SetPackaged(packaged.Path());
    };
  }

  // A member and not a local of the hook, because the app goes on reading from the folder after
  // the hook has returned.
  TempFolder packaged;
};

TEST_F(Boot, AFirstStartOfflineHasTheSeedAndALaterOneKeepsItsOwnRows) {
  game.options.offline = true;
  game.Start();
  game.Wait(0.5s);
  game.Shot("splash");
  game.WaitForScene("Home", 3s);
  const size_t pictures = PictureCount();
  EXPECT_GT(pictures, 90u);
  EXPECT_EQ(SceneUtils::LastScenedata()->wentToHomeScene, "GalleryPanel");
  // Kept to show that the second start leaves the stored replies as they are.
  const auto replies = game.Sql(kStore, "SELECT * FROM GroupNetData");
  // DISTINCT leaves a single value, so every row must be marked "True".
  EXPECT_THAT(game.SqlColumn(kStore, "SELECT DISTINCT IsUpdate FROM GroupNetData"), ElementsAre("True"));
  EXPECT_EQ(CoinConfig::Instance().mCoinData.NewPlayer, 200);
  const std::pair<const char*, Json> firstStart[] = {
      {"KEY_PlayerFirstVersion", "1.3.8"},
      {"KEY_PlayerLastVersion", "1.3.8"},
      {"KEY_GetRefreshtHomeData_1_2_7", "C"},
      {"KEY_InstallDay", "2022/06/15 10:00:00"},
      {"KEY_SoundOnOff", 1},
      {"KEY_LastSelectDiff", "P_6X6"},
      {"KEY_GameBackGroundLightDark", "1"},
      {"KEY_FirstOpen", 1},
  };
  for (const auto& [key, value] : firstStart) EXPECT_EQ(game.Preference(key), value) << key;
  game.Quit();

  // Takes away the seed and spoils the coin file. The later start must not bring the seed back, as
  // the game has its own rows by now, but must replace the coin file with the packaged one.
  std::filesystem::remove(game.DataFolder() / "InitData_p.db");
  files::Write(game.DataFolder() / "DevavaCoinJson.ini", "tampered");
  ReachHome();
  EXPECT_EQ(PictureCount(), pictures);
  EXPECT_EQ(game.Sql(kStore, "SELECT * FROM GroupNetData"), replies);
  EXPECT_FALSE(files::Exists(game.DataFolder() / "InitData_p.db"));
  EXPECT_EQ(files::Read(game.DataFolder() / "DevavaCoinJson.ini"),
            files::Read(Folders::Packaged() / "DevavaCoinJson.ini"));
  // Both counts cover the two starts together: one first opening, two openings.
  EXPECT_THAT(game.Journal("firebase", "event", "app_first_open"), SizeIs(1));
  EXPECT_THAT(game.Journal("firebase", "event", "app_open"), SizeIs(2));
  EXPECT_FALSE(PlayerConfiguration::Instance().IsNewVersion);
  EXPECT_EQ(game.Preference("KEY_InstallDay"), "2022/06/15 10:00:00");
}

TEST_F(Boot, TheAppWideServicesComeOnceFromTheFirstPageAndStay) {
  // Called on the first page and again at Home, so it also shows that the change of scene neither
  // replaces the object nor adds a second copy of a service.
  const auto expectOneKeptObject = [this] {
    const Handle<Object> kept = GameManager::Instance()->object;
    for (const Handle<Object>& carrier : {TimeManager::Instance()->object, CoroutineManger::Instance()->object,
                                          FocusListen::Instance()->object, AudioManger::Instance()->object}) {
      EXPECT_EQ(carrier, kept);
    }
    for (const size_t copies :
         {game.All<TimeManager>().size(), game.All<CoroutineManger>().size(), game.All<FocusListen>().size(),
          game.All<AudioManger>().size(), game.All<GameManager>().size()}) {
      EXPECT_EQ(copies, 1u);
    }
    // The persistent object subscribes to the day source as it wakes.
    const auto& components = kept->OwnedComponents();
    // The index of a component in the order in which the object owns them, or the length of the
    // list if it is not there.
    const auto place = [&](const Component* wanted) {
      return std::ranges::find_if(components, [&](const auto& owned) { return owned.get() == wanted; }) -
             components.begin();
    };
    EXPECT_LT(place(TimeManager::Instance()), place(GameManager::Instance()));
  };
  game.Start();
  game.Step();
  expectOneKeptObject();
  game.WaitForScene("Home", 5s);
  expectOneKeptObject();
}

TEST_F(Boot, ADamagedCoinFileStillReachesHomeWithTheCoinsAsTheyWere) {
  game.allowedErrors = {"GetConfig: DevavaCoinJson.ini"};
  // One file is valid JSON without the expected values; the other has a byte order mark and a
  // brace that is never closed. Both must end in the same defaults.
  for (const std::optional<std::string>& contents : {std::optional<std::string>("{\"Get\": {}}"), {"\xEF\xBB\xBF{"}}) {
    Repackage("DevavaCoinJson.ini", contents);
    ReachHome();
    EXPECT_EQ(CoinConfig::Instance().mCoinData.NewPlayer, 0);
    EXPECT_EQ(CoinConfig::Instance().GetEverySeeADThisReward(0), -1);
  }
}

TEST_F(Boot, AnEmptyGameDatabaseCountsAsAFirstStart) {
  game.options.offline = true;
  // The file exists but holds nothing, so a check for its existence alone would take this for a
  // later start.
  game.prepare = [this] { files::Write(game.DataFolder() / kStore, ""); };
  ReachHome();
  // Ordered by _id because SQL promises no order by itself, and the rows of two databases are
  // compared one by one.
  const std::string replies = "SELECT NetId, Value FROM GroupNetData ORDER BY _id";
  EXPECT_THAT(game.Sql(kStore, replies), testing::SizeIs(testing::Gt(5)));
  EXPECT_EQ(game.Sql(kStore, replies), game.Sql("InitData_p.db", replies));
  EXPECT_THAT(game.Sql(kStore, "SELECT * FROM BuildingPuzzle"), testing::IsEmpty());
}

TEST_F(Boot, HoldsAtThePrivacyDialogForAnyConsentButOne) {
  for (const int consent : {0, 2}) {
    // Replaces the consent given in the constructor before the restart reads it.
    game.preferences["confirm_privacy"] = consent;
    game.Restart();
    game.Wait(4s);
    EXPECT_EQ(game.Scene(), "FirstPage");
    EXPECT_EQ(InScene("Panel")->ChildCount(), 1);
  }
}

TEST_F(Boot, ALaterStartReachesHomeInFramesThatDoNotGrowWithTheLanguages) {
  const auto framesToHome = [this] {
    game.Restart();
    int frames = 0;
    // The limit of 600 ends the count if Home never comes, and the comparison then fails.
    for (; game.Scene() != "Home" && frames < 600; ++frames) game.Step();
    return frames;
  };
  // The first start also has the seed to take in, so it is done beforehand and only later starts
  // are counted.
  ReachHome();
  const int asPackaged = framesToHome();
  // The start's own waits of 1.2 s, the catalogue's rebuild from its cache and the launcher's lists: 137 frames on the
  // driver's clock, as docs/performance.md gives them.
  EXPECT_LE(asPackaged, 137);

  std::string list = files::Read(Folders::Packaged() / "Language/Config.ini").value();
  // Twenty more languages that all name the same file, so one extra file is enough for them.
  for (int extra = 0; extra < 20; ++extra) list += fmt::format("\nExtra{}=Extra.ini", extra);
  Repackage("Language/Config.ini", list);
  // The new hook needs the one set by Repackage. It calls this copy, since calling game.prepare
  // from within itself would never end.
  const auto repackage = game.prepare;
  game.prepare = [&] {
    repackage();
    files::Write(packaged.Path() / "Language/Extra.ini", "Game_Loading_Retry=Retry");
  };
  EXPECT_EQ(framesToHome(), asPackaged);
  // Shows that the longer list was really read; otherwise equal frame counts would mean nothing.
  EXPECT_TRUE(files::Exists(game.DataFolder() / "Language/Extra.ini"));
}

TEST_F(Boot, CorruptRepliesAndRowsStillReachHome) {
  game.allowedErrors = {"ERROR:no JSON with", "The network is off", "no home list"};
  game.options.offline = true;
  ReachHome();
  // Ends the app before its database is changed, so the next start meets the damage in its stored
  // rows.
  game.Quit();
  game.Sql(kStore, "UPDATE CateiorNetData SET Value = '<html>' WHERE _id % 2 = 0");
  // Still valid JSON, but with a number under "tags". The category rows above are no JSON at all,
  // and the row below names a picture that does not exist.
  game.Sql(kStore, "UPDATE GroupNetData SET Value = '{\"tags\": 7}' WHERE _id = 1");
  game.Sql(kStore, "INSERT INTO BuildingPuzzle (PuzzleName) VALUES ('nonesuch')");
  ReachHome();
  game.Wait(1s);
  EXPECT_GT(PictureCount(), 0u);
}

TEST_F(Boot, ABrokenLanguageFileSwitchesLocalisationOff) {
  game.allowedErrors = {"the language German is listed twice", "Language/German.ini cannot be read"};
  const std::pair<std::string, std::optional<std::string>> cases[] = {
      {"Language/German.ini", std::nullopt},
      {"Language/German.ini", "no key here"},
      {"Language/Config.ini", "German=German.ini\nGerman=German.ini"},
  };
  // With a German locale a working file would give the German text, so getting the fallback
  // "Retry" shows that localisation is off.
  game.options.locale = "de_DE";
  for (const auto& [file, contents] : cases) {
    Repackage(file, contents);
    ReachHome();
    EXPECT_EQ(Localised("Game_Loading_Retry", "Retry"), "Retry") << file;
  }
}

TEST_F(Boot, ALanguageListReachesNoFileOutsideItsFolder) {
  game.options.locale = "de_DE";
  const std::string list = files::Read(Folders::Packaged() / "Language/Config.ini").value();
  // Three entries that are no plain file name: one climbs out of the folder, one names a path
  // below it, and one is the parent folder itself.
  Repackage("Language/Config.ini", list + "\nEvil=../escape.txt\nSub=Language/German.ini\nDot=..\n");
  const auto prepare = game.prepare;
  game.prepare = [&] {
    prepare();
    // Puts a real file where the first entry points. If the entry were followed, the copy would
    // succeed and show up in the data folder.
    files::Write(packaged.Path() / "escape.txt", "out");
  };
  ReachHome();
  EXPECT_FALSE(files::Exists(game.DataFolder() / "escape.txt"));
  EXPECT_FALSE(files::Exists(game.DataFolder() / "Language/Language"));
  // The bad lines must not cost the player the good ones in the same list.
  EXPECT_EQ(Localised("Game_Loading_Retry", "Retry"), "Erneut versuchen");
  for (const char* line : {"Evil=../escape.txt", "Sub=Language/German.ini", "Dot=.."}) {
    // Each refused line must be logged once, with its own text.
    EXPECT_EQ(std::ranges::count_if(game.logLines,
                                    [&](const std::string& logged) {
                                      return strings::Contains(
                                          logged, fmt::format("\"{}\", which is no plain file name", line));
                                    }),
              1)
        << line;
  }
}

TEST_F(Boot, AnUnreadablePackagedFileLeavesTheOldCopy) {
  game.allowedErrors = {"Language/German.ini cannot be read"};
  game.options.locale = "de_DE";
  // Puts a good copy of the German file into the data folder. The second start, whose package
  // lacks the file, must fall back on it and keep localisation on.
  ReachHome();
  Repackage("Language/German.ini", std::nullopt);
  ReachHome();
  EXPECT_EQ(Localised("Game_Loading_Retry", "Retry"), "Erneut versuchen");
}

TEST_F(Boot, LanguageFilesWrittenOnWindowsAreRead) {
  game.options.locale = "de_DE";
  for (const char* file : {"Language/Config.ini", "Language/German.ini"}) {
    const std::string text = files::Read(Folders::Packaged() / file).value();
    // Adds a byte order mark and Windows line ends. Read plainly, the mark would stick to the
    // first key and a carriage return to the end of each value, as in "Erneut versuchen\r".
    Repackage(file, "\xEF\xBB\xBF" + strings::ReplaceAll(text, "\n", "\r\n"));
    ReachHome();
    EXPECT_EQ(Localised("Game_Loading_Retry", "Retry"), "Erneut versuchen") << file;
  }
}

TEST_F(Boot, BothLoadingOverlaysCoverAMysteryPictureUntilItIsFinished) {
  ReachHome();
  GameConfiguration& model = GameConfiguration::Instance();
  // The picture must be both a mystery and not yet won, as a win takes the cover away.
  const auto mystery = std::ranges::find_if(model.everyPuzzleInfo, [&](const PuzzleInfoPtr& picture) {
    return model.GetOneIsMysterious(picture->PuzzleSid) && !model.GetOneIsFinishOver(picture->PuzzleSid);
  });
  ASSERT_NE(mystery, model.everyPuzzleInfo.end());
  const PuzzleInfoPtr picture = *mystery;
  const auto canvas = InstantiateXml("<Object><Canvas sortOrder='50'/></Object>");
  const auto home = Instantiate<LoadingBig>("Prefabs/Loading/LoadingBig", canvas);
  const auto play = Instantiate<GameLoadingBig>("Prefabs/Loading/GameLoadingBig", canvas);
  const auto covered = [](const Handle<Component>& overlay) {
    return overlay->object->Child("Mask/ShowImage/ShowImage_Mysterious")->IsActiveSelf();
  };

  play->ShowLoading(false);
  // First without a thumbnail, then again once it has been fetched; the cover must be there in the
  // second case too.
  home->SetShowBigData(picture, {});
  game.Wait(0.5s);
  game.Shot("loading-mystery-without-thumbnail");
  picture->GetImageUntilGet("test", PuzzleImageType::Thumbnail, true);
  game.Wait(1s);
  home->SetShowBigData(picture, picture->thumbnail);
  play->SetShowBigData(picture->PuzzleSid, {});
  EXPECT_TRUE(covered(home));
  EXPECT_TRUE(covered(play));
  game.Wait(0.5s);
  game.Shot("loading-mystery");
  // Clearing the picture takes the cover off one overlay only. After the win below, this one must
  // not cover the picture again, and the other must drop the cover it still has.
  home->SetShowBigData(nullptr, {});
  EXPECT_FALSE(covered(home));

  auto win = std::make_shared<FinishPuzzleInfo>();
  win->puzzleName = picture->PuzzleSid;
  model.finishPuzzleInfo.push_back(win);
  home->SetShowBigData(picture, picture->thumbnail);
  play->SetShowBigData(picture->PuzzleSid, {});
  EXPECT_FALSE(covered(home));
  EXPECT_FALSE(covered(play));
}

TEST_F(Boot, TheLoadingOverlayOffersAWayOutAndThenARetry) {
  ReachHome();
  const auto canvas = InstantiateXml("<Object><Canvas sortOrder='50'/></Object>");
  const auto overlay = Instantiate<GameLoadingBig>("Prefabs/Loading/GameLoadingBig", canvas);
  // Taken right after the overlay is made, as the waiting time reported at the end is compared
  // with it.
  const DateTime created = Clock::Now();
  GameConfiguration::Instance().GetOnePuzzleInfo("0024")->GetImageUntilGet("test", PuzzleImageType::Thumbnail, true);
  game.Wait(1s);
  int fetches = 0;
  // The callback stands in for the download and only counts how often a retry asks for it.
  overlay->SetShowBigData("0024", {overlay, [&] { ++fetches; }});
  game.Wait(1.9s);
  EXPECT_FALSE(game.IsShown("GameLoadingBig/CloseButton"));
  game.Shot("loading-overlay");
  // Some 15 seconds after the overlay was shown it has given up and offers the retry.
  game.Wait(13.2s);
  game.Shot("loading-failed");

  game.SetNetwork(false);
  game.Tap("GameLoadingBig/NoNet_Button");
  EXPECT_EQ(fetches, 1);
  EXPECT_TRUE(game.IsShown("GameLoadingBig/ConnectionText"));
  game.WaitFor("GameLoadingBig/NoNet_Button", 16s);
  // A picture that arrives late must take the failure notice away again.
  overlay->AlreadyGetImage();
  EXPECT_FALSE(game.IsShown("GameLoadingBig/NoNet_Game"));
  // The wait has failed twice by now, before and after the retry, but is reported once.
  EXPECT_THAT(game.Journal("firebase", "event", "game_load_fail"), SizeIs(1));

  game.Tap("GameLoadingBig/CloseButton");
  // The handle turns false when the overlay is gone, so the journal is read only after closing is
  // complete.
  game.WaitUntil([&] { return !overlay; });
  const auto closes = game.Journal("firebase", "event", "loading_close");
  ASSERT_THAT(closes, SizeIs(1));
  // Counted from the overlay's creation, a second before it was shown.
  const double waited = std::stod(closes[0]["params"]["waittime"].get<std::string>());
  EXPECT_NEAR(waited, (Clock::Now() - created).TotalSeconds(), 0.2);
}

}  // namespace
}  // namespace devava
