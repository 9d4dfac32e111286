/*
 * Checks the journal of calls to outside services, and the file that sets how those services
 * answer. The journal tests write entries, then read `journal.jsonl` in the test's data folder,
 * where a full file, a failing write or a fifo must neither damage earlier lines nor stop the
 * program. The last test writes `platform.json` and reads the resulting settings, with defaults
 * wherever the file says nothing usable.
 */
#include "platform/journal.h"

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>

#include "engine/storage/files.h"
#include "platform/platform_config.h"
#include "platform/url_opener.h"
#include "tests/support/engine_test.h"
#include "tests/support/journal_entries.h"

namespace devava::platform {
namespace {

using testing::ElementsAre;
using testing::Pair;

using OutsideWorld = EngineTest;

TEST_F(OutsideWorld, JournalHasALineACallAndGoesOnInTheNextRun) {
  Journal::Write("firebase", "event", "app_open");
  // The second entry is written after a restart, so the file must be added to and not begun anew.
  Restart();
  UrlOpener::Open("mailto:a@b.invalid");
  EXPECT_EQ(files::Read(data.Path() / "journal.jsonl"),
            R"({"time":"2022/06/15 10:00:00","service":"firebase","call":"event","name":"app_open","params":{}}
{"time":"2022/06/15 10:00:00","service":"system","call":"open_url","name":"mailto:a@b.invalid","params":{}}
)");
}

TEST_F(OutsideWorld, FullJournalIsSetAside) {
  // Room for one line but not two: the "fits" line takes 87 bytes of the 150, and the "overflows"
  // line needs 92 where 63 are left.
  const std::string nearlyFull(Journal::kLargestSize - 150, '\n');
  files::Write(data.Path() / "journal.jsonl", nearlyFull);
  Journal::Write("ads", "load", "fits");
  Journal::Write("ads", "load", "overflows");
  EXPECT_THAT(JournalNames("ads", "load"), ElementsAre("overflows"));
  // The file set aside also holds the "fits" line, so it is larger than the filling alone.
  EXPECT_GT(std::filesystem::file_size(data.Path() / "journal.jsonl.1"), nearlyFull.size());
}

TEST_F(OutsideWorld, AJournalThatCannotTakeALineIsLeftAsItWas) {
  const auto file = data.Path() / "journal.jsonl";
  Journal::Write("ads", "load", "before");
  const std::string before = files::Read(file).value();
  // The file may grow by a few bytes, as on a disk that is all but full.
  const auto keptSignal = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  rlimit nearlyFull = limit;
  // Ten bytes are less than one line, so a write may begin but cannot finish. The signal sent at
  // this limit ends a process by default, which is why it is ignored here.
  nearlyFull.rlim_cur = before.size() + 10;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &nearlyFull), 0);
  Journal::Write("ads", "load", "lost");
  Journal::Write("ads", "load", "lost too");
  const std::optional<std::string> full = files::Read(file);
  // Limit and signal handler belong to the whole process, so both are put back before the
  // comparison, and later writes work again.
  setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, keptSignal);
  EXPECT_EQ(full, before);

  Journal::Write("ads", "load", "after");
  EXPECT_THAT(JournalNames("ads", "load"), ElementsAre("before", "after"));
  // Two lines were lost, but the failure is logged once.
  EXPECT_THAT(logLines, ElementsAre(testing::HasSubstr("File too large")));
}

TEST_F(OutsideWorld, AFifoInPlaceOfTheJournalIsNeverWaitedFor) {
  const auto file = data.Path() / "journal.jsonl";
  ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
  // Were it opened to be written, this would wait for a reader for ever.
  Journal::Write("ads", "load", "one");
  // A second write meets the same fifo, and still only one line is logged.
  Journal::Write("ads", "load", "two");
  EXPECT_TRUE(std::filesystem::is_fifo(file));
  EXPECT_THAT(logLines, ElementsAre(testing::HasSubstr("it is not a regular file")));
}

TEST_F(OutsideWorld, PlatformFileChangesOnlyWhatItNamesSoundly) {
  files::Write(data.Path() / "platform.json", R"({"ads": {"rewarded": {"fill": false, "revenue": "much"}, "banner": 3},
      "remote_config": {"fetch": "failure", "values": {"group": 2, "list": [{"a": 1}], "text": "B"}}})");
  // An unusable value leaves its own default and nothing else: "much" is no number, so revenue
  // stays 0.01, while `fill` beside it is taken. The 3 given for the banner is no object, so the
  // banner stays as it was.
  const PlatformConfig& config = PlatformConfig::Instance();
  EXPECT_FALSE(config.rewarded.fill);
  EXPECT_EQ(config.rewarded.revenue, 0.01);
  EXPECT_TRUE(config.banner.fill);
  EXPECT_FALSE(config.remoteFetchSucceeds);
  // Remote values are kept as text: a string as it is, anything else as compact JSON, so 2 becomes
  // "2".
  EXPECT_THAT(config.remoteValues, ElementsAre(Pair("group", "2"), Pair("list", R"([{"a":1}])"), Pair("text", "B")));

  files::Write(data.Path() / "platform.json", "{broken");
  // The next run meets the broken file and falls back to the default, without keeping the failure
  // set by the earlier one.
  Restart();
  EXPECT_TRUE(PlatformConfig::Instance().remoteFetchSucceeds);
}

}  // namespace
}  // namespace devava::platform
