#include "tests/support/scenario.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include <SQLiteCpp/Database.h>

#include "app/debug_my.h"
#include "engine/core/clock.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/net/http.h"
#include "engine/storage/files.h"
#include "tests/support/text_fit.h"

namespace devava {
namespace {

namespace fs = std::filesystem;

constexpr size_t kLogLinesShown = 25;
constexpr size_t kErrorBytesShown = 2000;
/// Where a folder of shots lists the texts that run past their holders.
constexpr char kTextFitFile[] = "text-fit.txt";
/// Where it lists the buttons and dialogs' cards off the screen or under the ad strip, and dialogs' parts that overlap.
constexpr char kLayoutFitFile[] = "layout-fit.txt";
/// Where it lists the shots that were written twice in one run, by two cases or twice by one.
constexpr char kShotNamesFile[] = "shot-names.txt";

int FramesIn(TestGame::Duration time) { return std::lround(time.count() * Time::kFramesPerSecond); }

Json ReadObject(const fs::path& file) { return json::Parse(files::Read(file).value_or("")).value_or(Json::object()); }

std::string_view Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

/// "1080x2400", or nothing when it does not read so.
std::optional<glm::ivec2> ParseScreen(std::string_view text) {
  const size_t x = text.find('x');
  if (x == std::string_view::npos) return std::nullopt;
  int width = 0;
  int height = 0;
  const auto read = [](std::string_view part, int& value) {
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    return error == std::errc() && end == part.data() + part.size() && value > 0;
  };
  if (!read(text.substr(0, x), width) || !read(text.substr(x + 1), height)) return std::nullopt;
  return glm::ivec2(width, height);
}

/// Adds the findings to a list in the folder, each after the shot's name, in one write so that tests played side by
/// side do not mix their lines.
void ListFindings(const fs::path& file, std::string_view shot, const std::vector<std::string>& findings) {
  std::string lines;
  for (const std::string& finding : findings) lines += fmt::format("{}.png: {}\n", shot, finding);
  if (!lines.empty()) std::ofstream(file, std::ios::app) << lines << std::flush;
}

/// Claims the shot's file for this test. The folder starts empty, so a file already there was written earlier in the
/// same run, and one of the pictures would be lost.
bool ClaimShot(const fs::path& file) {
  std::FILE* claimed = std::fopen(file.c_str(), "wx");
  if (!claimed) return errno != EEXIST;
  std::fclose(claimed);
  return true;
}

std::string CurrentTestName() {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  return test ? fmt::format("{}.{}", test->test_suite_name(), test->name()) : "a tool";
}

/// The abuse tools play the game through the same steps, outside any test, and judge its errors themselves.
bool InTest() { return testing::UnitTest::GetInstance()->current_test_info() != nullptr; }

}  // namespace

TestGame::TestGame()
    : redirect([this](logging::Level level, std::string_view line) {
        logLines.emplace_back(line);
        if (level != logging::Level::Error) return;
        if (errors.size() < kErrorBytesShown) errors.append(line) += '\n';
        // A fault is counted as it is written, and answered for by the count of faults.
        const int faults = logging::FaultCount();
        if (std::exchange(faultsSeen, faults) != faults) return;
        const bool allowed = std::ranges::any_of(
            allowedErrors, [&](const std::string& text) { return line.find(text) != std::string_view::npos; });
        if (!allowed) ++errorLines;
      }) {
  options.dataFolder = folder.Path() / "data";
  options.now = DateTime(2022, 6, 15, 10, 0, 0);
  options.seed = 1;
  // The screenshot tool plays every screen in other languages and sizes; a test that sets its own keeps it.
  const std::string_view locale = Environment("DEVAVA_LOCALE");
  options.locale = locale.empty() ? "en_US" : std::string(locale);
  if (const std::string_view screen = Environment("DEVAVA_SCREEN"); !screen.empty()) {
    if (const auto size = ParseScreen(screen)) {
      options.screen = *size;
    } else {
      ADD_FAILURE() << "DEVAVA_SCREEN should read like 1080x2400, not " << screen;
    }
  }
  fs::create_directory(options.dataFolder);
}

void TestGame::PreferLocale(std::string locale) {
  if (Environment("DEVAVA_LOCALE").empty()) options.locale = std::move(locale);
}

TestGame::~TestGame() {
  if (driver) Quit();
  if (!testing::Test::HasFailure()) return;
  const size_t first = logLines.size() - std::min(logLines.size(), kLogLinesShown);
  for (const std::string& line : std::span(logLines).subspan(first)) fmt::print("log: {}\n", line);
}

void TestGame::WriteStartingFiles() {
  if (!preferences.empty()) {
    Json saved = ReadObject(DataFolder() / "preferences.json");
    saved.update(std::exchange(preferences, Json::object()));
    files::Write(DataFolder() / "preferences.json", json::Write(saved));
  }
  if (!platform.empty()) files::Write(DataFolder() / "platform.json", json::Write(platform));
  if (!settings.empty()) {
    options.settingsFile = folder.Path() / "settings.json";
    files::Write(options.settingsFile, json::Write(settings));
  }
}

void TestGame::Start() {
  if (driver) throw std::logic_error("the game is running already");
  WriteStartingFiles();
  driver.emplace(options, [this] {
    if (InTest()) DeBug_My::ForceShow();
    if (prepare) prepare();
  });
}

void TestGame::Stop() {
  options.now = Clock::Now();
  driver.reset();
  fingers.clear();
  EXPECT_EQ(TakeFaults(), 0) << "an exception escaped, or a resource is missing:\n" << errors;
  if (InTest()) EXPECT_EQ(TakeErrors(), 0) << "the game logged an error:\n" << errors;
  errors.clear();
}

void TestGame::Quit() {
  Running().Close();
  Stop();
}

void TestGame::Kill() {
  Running();
  // The game must be taken apart to free the process for the next one, so whatever that writes is undone.
  const fs::path copy = folder.Path() / "killed";
  fs::copy(DataFolder(), copy, fs::copy_options::recursive);
  Stop();
  fs::remove_all(DataFolder());
  fs::rename(copy, DataFolder());
}

void TestGame::Restart(Duration away) {
  if (driver) Quit();
  options.now = options.now->AddSeconds(away.count());
  Start();
}

Driver& TestGame::Running() {
  if (!driver) throw std::logic_error("the game is not running");
  return *driver;
}

void TestGame::Step(int frames) { Running().Step(frames); }
void TestGame::Wait(Duration time) { Step(FramesIn(time)); }

bool TestGame::StepUntil(const std::function<bool()>& condition, Duration patience) {
  Running();
  for (int frames = FramesIn(patience); !condition(); --frames) {
    if (frames <= 0) return false;
    Step();
  }
  return true;
}

void TestGame::WaitUntil(const std::function<bool()>& condition, Duration patience, Line line) {
  if (!StepUntil(condition, patience)) Fail(fmt::format("It did not happen within {} s", patience.count()), line);
}

void TestGame::WaitForScene(std::string_view name, Duration patience, Line line) {
  if (!StepUntil([&] { return Scene() == name; }, patience)) Fail(fmt::format("The scene {} did not come", name), line);
}

void TestGame::TapAt(Vec2 point) { Running().Tap(point); }

void TestGame::Drag(Vec2 from, Vec2 to, Duration time) {
  Press(from);
  MoveTo(to, time);
  Wait(0.3s);
  Release();
}

void TestGame::Swipe(Vec2 from, Vec2 to, Duration time) {
  Press(from);
  MoveTo(to, time);
  Release();
}

void TestGame::Press(Vec2 point, int finger) {
  Input::Instance().FeedDown(finger, fingers[finger] = point);
  Step();
}

void TestGame::MoveTo(Vec2 point, Duration time, int finger) {
  const Vec2 start = std::exchange(fingers.at(finger), point);
  const int frames = std::max(FramesIn(time), 1);
  for (int frame = 1; frame <= frames; ++frame) {
    Input::Instance().FeedMove(finger, glm::mix(start, point, static_cast<float>(frame) / frames));
    Step();
  }
}

void TestGame::Release(int finger) {
  Input::Instance().FeedUp(finger, fingers.at(finger));
  fingers.erase(finger);
  Step(2);
}

void TestGame::Wheel(Vec2 point, float notches) {
  Input::Instance().FeedWheel(point, notches);
  Wait(0.5s);
}

void TestGame::Type(std::string_view text) {
  Input::Instance().FeedText(text);
  Step();
}

void TestGame::Key(std::string_view key) {
  Input::Instance().FeedKey(key);
  Step();
}

void TestGame::SetFocus(bool on) {
  Running().SetFocus(on);
  Step();
}

void TestGame::SetNetwork(bool on) {
  options.offline = !on;
  if (driver) Http::Instance().SetNetworkOn(on);
}

void TestGame::SetClock(DateTime now) {
  options.now = now;
  if (driver) Clock::Set(now);
}

void TestGame::Shot(std::string_view name) {
  const std::string_view shots = Environment("DEVAVA_SHOTS");
  if (shots.empty()) return;
  const fs::path folder(shots);
  const fs::path file = folder / fmt::format("{}.png", name);
  if (!ClaimShot(file)) ListFindings(folder / kShotNamesFile, name, {"written again by " + CurrentTestName()});
  Running().Shot(file);
  ListFindings(folder / kTextFitFile, name, TextsPastTheirHolders());
  ListFindings(folder / kLayoutFitFile, name, PartsOffTheScreenOrOverlapping());
}

Json TestGame::Preference(std::string_view key) const {
  return json::Member(ReadObject(DataFolder() / "preferences.json"), key);
}

std::vector<Json> TestGame::Journal(std::string_view service, std::string_view call, std::string_view name) const {
  std::vector<Json> entries;
  for (const std::string& line : strings::Lines(files::Read(DataFolder() / "journal.jsonl").value_or(""))) {
    const Json entry = Json::parse(line);
    const auto passes = [&](const char* key, std::string_view wanted) {
      return wanted.empty() || json::Get<std::string>(entry, key) == wanted;
    };
    if (passes("service", service) && passes("call", call) && passes("name", name)) entries.push_back(entry);
  }
  return entries;
}

TestGame::Rows TestGame::Sql(std::string_view database, const std::string& statement) const {
  const SQLite::Database connection((DataFolder() / database).string(), SQLite::OPEN_READWRITE);
  SQLite::Statement query(connection, statement);
  Rows rows;
  while (query.executeStep()) {
    auto& row = rows.emplace_back();
    for (int column = 0; column < query.getColumnCount(); ++column) row.push_back(query.getColumn(column).getString());
  }
  return rows;
}

std::vector<std::string> TestGame::SqlColumn(std::string_view database, const std::string& query) const {
  std::vector<std::string> column;
  for (const auto& row : Sql(database, query)) column.push_back(row.front());
  return column;
}

int TestGame::TakeFaults() {
  const int faults = logging::FaultCount();
  logging::ResetFaultCount();
  faultsSeen = 0;
  return faults;
}

int TestGame::TakeErrors() { return std::exchange(errorLines, 0); }

}  // namespace devava
