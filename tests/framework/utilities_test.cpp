/*
 * Exercises the framework's small helpers one by one, from logging, storage and pooling to panels
 * and packaged web pages. Most tests build the helper directly and need no running framework; the
 * thread test starts it, as its queue is worked off by frames. The log lines, the data folder and
 * the static folder settings are shared through the fixture or the process, so a test sets or
 * clears what it depends on.
 */
#include "framework/core/base_panel.h"
#include "framework/core/json_storage.h"
#include "framework/core/object_pool.h"
#include "framework/core/sync_context_util.h"
#include "framework/core/time_util.h"
#include "framework/core/web_util.h"
#include "tests/framework/framework_test.h"

namespace devava::zorvan {
namespace {

using FrameworkUtilities = FrameworkTest;

// Starts at 7, so that an untouched default can be told from a zero and from any count the tests
// read.
struct Tally {
  int count = 7;
  void Read(const Json& json) { ReadField(json, "count", count); }
  Json Write() const { return {{"count", count}}; }
};

TEST_F(FrameworkUtilities, ServiceLinePassesBothMasks) {
  // Each mask leaves out one level: the module drops Debug and the service drops Warn. A line has
  // to pass both, so three of the five remain.
  const TagLogger module("A_AD", ~LogLevel::Debug);
  const ServiceLogger service("MAX", ~LogLevel::Warn, module);
  logLines.clear();
  for (const auto level : {LogLevel::Debug, LogLevel::Info, LogLevel::Warn, LogLevel::Error, LogLevel::Fatal}) {
    service.Log("x", level);
  }
  EXPECT_THAT(logLines, ElementsAre("[Info]A_AD : MAX          : x", "A_AD : MAX          : x",
                                    "[Fatal]A_AD : MAX          : x"));
}

TEST_F(FrameworkUtilities, WorkFromAnotherThreadRunsOnTheMainOneInTheNextFrame) {
  Start();
  const auto mainThread = std::this_thread::get_id();
  std::vector<std::string> ran;
  SyncContextUtil::ThreadMarshaling([&] { ran.push_back("at once"); });
  std::thread([&] {
    for (const char* name : {"first", "", "second"}) {
      // The name is captured by value because the work runs after the loop has ended. The empty
      // name posts a null function, which must be skipped without holding up "second".
      SyncContextUtil::ThreadMarshaling(*name ? std::function<void()>([&, name] {
        ran.push_back(std::this_thread::get_id() == mainThread ? name : "elsewhere");
      })
                                              : nullptr);
    }
  }).join();
  // The thread has been joined, yet its work is still waiting; only the call made on the main
  // thread has run.
  EXPECT_THAT(ran, ElementsAre("at once"));
  Step();
  EXPECT_THAT(ran, ElementsAre("at once", "first", "second"));
}

TEST_F(FrameworkUtilities, DamagedRecordIsDeletedAndStartsAnew) {
  // Unknown or missing fields are no damage, and "{}" keeps the default 7. Empty text, a fraction,
  // an array, cut-off JSON and 4000000000, which exceeds a 32-bit int, each cost the record its
  // file.
  const struct {
    const char* text;
    int count;
    bool kept;
  } cases[] = {{R"({"count": 3, "other": 1})", 3, true}, {"{}", 7, true},  {"", 7, false},
               {R"({"count": 1.5})", 7, false},          {"[]", 7, false}, {R"({"count": 3)", 7, false},
               {R"({"count": 4000000000})", 7, false}};
  for (const auto& [text, count, kept] : cases) {
    files::Write(data.Path() / "Tally", text);
    JsonStorage<Tally> storage("Tally");
    EXPECT_EQ(storage.Data().count, count) << text;
    EXPECT_EQ(storage.Exists(), kept) << text;
  }
}

TEST_F(FrameworkUtilities, UnreadableRecordIsLoggedAndLivesInMemory) {
  // A folder with something in it stands where the file should be, so it can neither be read as a
  // record nor removed like a single file.
  std::filesystem::create_directories(data.Path() / "Tally" / "in the way");
  JsonStorage<Tally> storage("Tally");
  ++storage.Data().count;
  EXPECT_THAT(logLines, Contains(HasSubstr("Tally")));
  // Saving cannot succeed here but must not throw, and the count raised from 7 to 8 stays in
  // memory.
  storage.Save();
  EXPECT_EQ(storage.Data().count, 8);
}

TEST_F(FrameworkUtilities, MalformedItemIsSkipped) {
  // Text in a number field and an item that is no object are dropped one by one, without losing
  // the rest.
  const auto items = JsonHelper::FromJson<Tally>(R"({"Items": [{"count": "x"}, 4, {"count": 2}]})");
  ASSERT_THAT(items.value(), SizeIs(1));
  EXPECT_EQ(items->front().count, 2);
  // A missing list and broken JSON both give an empty optional, which a caller can tell from a
  // list without items.
  EXPECT_FALSE(JsonHelper::FromJson<Tally>("{}"));
  EXPECT_FALSE(JsonHelper::FromJson<Tally>("{"));
}

TEST_F(FrameworkUtilities, PoolMakesObjectsUpToItsCapacityAndHandsOutTheOldestFreeOne) {
  ObjectPool<int> pool{[] { return std::make_shared<int>(); }, 2};
  // With false the pool only hands out free objects and never makes one, so a new pool has nothing
  // to give.
  EXPECT_FALSE(pool.GetObject(false));
  const auto first = pool.GetObject(true);
  const auto second = pool.GetObject(true);
  ASSERT_TRUE(first && second);
  EXPECT_FALSE(pool.GetObject(true));
  EXPECT_EQ(pool.UsingSet.size(), 2);

  pool.UsingSet.clear();
  // Objects are given back by hand through the public containers. The second is queued first and
  // must come out first, even though it was made later.
  pool.FreeQueue = {second, first};
  EXPECT_EQ(pool.GetObject(false), second);
  EXPECT_EQ(pool.GetObject(true), first);
  // Reused objects count towards the capacity of 2, so nothing more can be made.
  EXPECT_FALSE(pool.GetObject(true));

  // A capacity of -1 does not count as a full pool, though an object is still made only on
  // request.
  ObjectPool<int> unlimited{[] { return std::make_shared<int>(); }, -1};
  EXPECT_FALSE(unlimited.GetObject(false));
  EXPECT_TRUE(unlimited.GetObject(true));
}

TEST_F(FrameworkUtilities, UnixTimeRoundsHalvesToEven) {
  // Rounding halves upwards would turn 10.5 into 11; here it goes to the even 10, and 11.5 to the
  // even 12.
  for (const auto& [seconds, rounded] : {std::pair{10.5, 10}, {11.5, 12}, {10.6, 11}}) {
    Clock::Set(DateTime::UnixEpoch().AddSeconds(seconds));
    EXPECT_EQ(TimeUtil::TimeSeconds(), rounded);
  }
}

TEST_F(FrameworkUtilities, PausedPanelMustResumeBeforeItExits) {
  const auto parent = Object::Create("Panels");
  const auto panel = Object::Create("Panel", parent)->Add<BasePanel>();
  Object::Create("Other", parent);
  const auto group = panel->Get<ui::CanvasGroup>();
  EXPECT_EQ(group->alpha, 0);

  EXPECT_TRUE(panel->Enter());
  // The panel was created before "Other" and so lay at index 0; entering moves it behind its
  // sibling to the end.
  EXPECT_EQ(panel->object->SiblingIndex(), 1);
  EXPECT_FALSE(panel->Enter());
  EXPECT_TRUE(panel->Pause());
  // A paused panel stays visible but takes no hits, and it refuses to exit until it has resumed.
  EXPECT_TRUE(group->alpha == 1 && !group->takesHits);
  EXPECT_FALSE(panel->Exit());
  EXPECT_TRUE(panel->Resume());
  EXPECT_TRUE(panel->Exit());
  EXPECT_TRUE(group->alpha == 0 && !group->takesHits);
}

TEST_F(FrameworkUtilities, PackagedPageIsCopiedOnlyFromAndToItsFolders) {
  const TempFolder root;
  for (const char* file : {"packaged/my page", "secret", "packaged/broken"}) {
    // The += joins the extension to the name without a separator, and each file holds its own
    // extension as content.
    for (const char* extension : {".jpg", ".js", ".html"}) files::Write((root.Path() / file) += extension, extension);
  }
  // A page needs its companion files: without the script, broken.html must not be copied either.
  std::filesystem::remove(root.Path() / "packaged/broken.js");
  Folders::SetPackaged(root.Path() / "packaged");
  const auto copies = data.Path() / "inner";
  Folders::SetData(copies);

  for (const std::string& page :
       {std::string("../secret.html"), (root.Path() / "secret.html").string(), std::string("broken.html")}) {
    WebUtil::OpenUrl(page, OpenMode::Inner);
    // The view counts as displaying even for a refused page, although no page starts in it.
    EXPECT_TRUE(WebUtil::WebViewIsDisplaying());
    Step(3);
  }
  // This is where "../secret.html" would land when resolved against the folder of copies.
  EXPECT_FALSE(files::Exists(data.Path() / "secret.html"));
  EXPECT_FALSE(files::Exists(copies / "broken.html"));
  EXPECT_THAT(logLines, Not(Contains(HasSubstr("CallOnStarted"))));

  WebUtil::OpenUrl("my page.html", OpenMode::Inner);
  Step(3);
  EXPECT_EQ(DataFile("inner/my page.js"), ".js");
  // The blank in the file name must be encoded as %20 in the address.
  EXPECT_THAT(logLines, Contains("CallOnLoaded[file://" + copies.string() + "/my%20page.html]"));
  WebUtil::Close();
  EXPECT_FALSE(WebUtil::WebViewIsDisplaying());
}

TEST_F(FrameworkUtilities, APageBringsOnlyTheStylesheetsThatLieBesideIt) {
  const TempFolder root;
  const auto packaged = root.Path() / "packaged";
  for (const char* file : {"Web/page.jpg", "Web/page.js", "Web/page.css", "Web/sub/deep.css", "secret.css"}) {
    files::Write(packaged / file, file);
  }
  files::Write(packaged / "Web/page.html", R"(<html><head>
    <link rel="stylesheet" href="page.css"/>
    <link rel="stylesheet" href="../secret.css"/>
    <link rel="stylesheet" href="sub/deep.css"/>
    <link rel="stylesheet" href="file:///etc/passwd.css"/>
    <link rel="stylesheet" href=".css"/>
    <link rel="stylesheet" href="missing.css"/>
    <link rel="icon" href="page.jpg"/>
  </head><body><p>Text</p></body></html>)");
  Folders::SetPackaged(packaged);
  Folders::SetData(data.Path() / "inner");

  WebUtil::OpenUrl("Web/page.html", OpenMode::Inner);
  Step(3);
  EXPECT_EQ(DataFile("inner/Web/page.css"), "Web/page.css");
  // These sheets lie above the page, in a subfolder, nowhere at all, or have no name before the
  // extension; none may leave a file behind.
  for (const char* file : {"inner/secret.css", "inner/Web/sub/deep.css", "inner/Web/missing.css", "inner/Web/.css"}) {
    EXPECT_FALSE(files::Exists(data.Path() / file)) << file;
  }
  EXPECT_EQ(
      std::ranges::count_if(
          logLines, [](const std::string& line) { return line.find("links the stylesheet") != std::string::npos; }),
      5);
  EXPECT_THAT(logLines, Contains(HasSubstr("CallOnLoaded[file://")));
  WebUtil::Close();
}

}  // namespace
}  // namespace devava::zorvan
