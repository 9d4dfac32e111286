#pragma once

#include <chrono>
#include <source_location>

#include "engine/core/json.h"
#include "engine/scene/component.h"
#include "tests/support/engine_test.h"
#include "tools/drive/driver.h"

namespace devava {

using namespace std::chrono_literals;

/// Names an object on the screen, and remembers the test's line for the failure message. It is made from a handle, from
/// `Labelled("Continue")`, or from a path: "Dialog/Close" is the scene look-up's object if that is active, and else the
/// first active "Close" anywhere below a "Dialog".
class Target {
 public:
  using Line = std::source_location;

  Target(const char* path, Line line = Line::current()) : Target(std::string(path), line) {}
  Target(const std::string& path, Line line = Line::current());
  Target(Handle<Object> object, Line line = Line::current());
  template <std::derived_from<Component> T>
  Target(const Handle<T>& component, Line line = Line::current())
      : Target(component ? component->object : Handle<Object>(), line) {}
  Target(std::string name, std::function<Handle<Object>()> find, Line line)
      : name(std::move(name)), find(std::move(find)), line(line) {}

  std::string name;
  std::function<Handle<Object>()> find;
  Line line;
};

/// The last shown label that reads exactly so.
Target Labelled(std::string text, Target::Line line = Target::Line::current());

/// The whole game in a temporary data folder, played through real input on a virtual clock. A step that cannot be done
/// fails the test at the caller's line and ends it. The test also fails if an exception escapes or a resource is
/// missing. The game's log is printed only for a failed test. While it runs, the game's singletons are there to ask.
class TestGame {
 public:
  using Duration = std::chrono::duration<double>;
  using Line = std::source_location;
  using Rows = std::vector<std::vector<std::string>>;

  static constexpr Duration kPatience = 30s;

  TestGame();
  ~TestGame();

  // What the next start finds.

  /// `now` (2022/06/15 10:00:00), `seed` (1), `screen` (1080x1920, or the environment's DEVAVA_SCREEN), `locale`
  /// ("en_US", or DEVAVA_LOCALE), `offline`, `catalogueUrl`.
  DriverOptions options;
  /// Sets `options.locale` unless the environment names one: for a test that shows a language of its choice in the
  /// suite, and whose shots follow the language of the screenshot run.
  void PreferLocale(std::string locale);
  /// Laid over the saved preferences, once: `game.preferences["Sound"] = 0`.
  Json preferences = Json::object();
  /// Becomes platform.json: `game.platform["ads"]["rewarded"]["fill"] = false`.
  Json platform = Json::object();
  /// Laid over the app settings.
  Json settings = Json::object();
  /// Runs at every start, when the engine stands but the game's services and first scene do not yet.
  std::function<void()> prepare;
  /// In a test the game logs with logging forced on, and every line that it logs at error level fails the test,
  /// unless it contains one of these: the errors that a test causes on purpose, by feeding the game bad input.
  std::vector<std::string> allowedErrors;

  // Runs. The clock of the next goes on from the last, unless `options.now` is set in between.

  /// Wakes the first scene, and runs no frame.
  void Start();
  /// Closes as the window's close button does.
  void Quit();
  /// Ends as a crash does: the data folder stays exactly as it is now.
  void Kill();
  /// Quits if the game is running, and starts it again that much later.
  void Restart(Duration away = 0s);
  bool IsRunning() const { return driver.has_value(); }

  // Time

  void Step(int frames = 1);
  void Wait(Duration time);
  void WaitFor(const Target& target, Duration patience = kPatience);
  void WaitUntilGone(const Target& target, Duration patience = kPatience);
  void WaitForScene(std::string_view name, Duration patience = kPatience, Line line = Line::current());
  void WaitUntil(const std::function<bool()>& condition, Duration patience = kPatience, Line line = Line::current());

  // Input

  /// Taps its centre, after waiting up to 5 s for it to be shown with nothing over it.
  void Tap(const Target& target);
  /// Taps whatever is there, at once.
  void TapAt(Vec2 point);
  /// Presses, moves, rests and lifts, so that nothing is flung.
  void Drag(Vec2 from, Vec2 to, Duration time = 0.3s);
  void Drag(const Target& from, const Target& to) { Drag(CentreOf(from), CentreOf(to)); }
  /// Lifts while still moving.
  void Swipe(Vec2 from, Vec2 to, Duration time = 0.15s);
  /// A gesture in steps. Each runs the frames that it needs.
  void Press(Vec2 point, int finger = 0);
  void MoveTo(Vec2 point, Duration time = 0.3s, int finger = 0);
  void Release(int finger = 0);
  /// Positive notches scroll up, or zoom in.
  void Wheel(Vec2 point, float notches);
  /// Drags the list that holds it until its centre is near the middle, or the list ends.
  void ScrollTo(const Target& target);
  void Type(std::string_view text);
  void Key(std::string_view key);

  // The world outside

  void SetFocus(bool on);
  void SetNetwork(bool on);
  void SetClock(DateTime now);

  // What the player sees

  std::string Scene() const;
  /// Active, partly on the screen at least, and neither shrunk nor faded to nothing.
  bool IsShown(const Target& target) const;
  /// Shown, and a tap on its centre would reach it.
  bool CanTap(const Target& target) const;
  bool IsInteractable(const Target& target) const;
  /// Its own text, or else the first one below it, such as a button's label.
  std::string TextOf(const Target& target) const;
  /// The shown texts at or below it, in tree order; without a target, those of the whole screen.
  std::vector<std::string> Texts(const Target& target) const;
  std::vector<std::string> Texts() const;
  std::string SpriteOf(const Target& target) const;
  Vec2 CentreOf(const Target& target) const;
  /// The object or its component, which must be there.
  template <class T = Object>
  Handle<T> Get(const Target& target) const {
    return Need(target)->Child<T>("");
  }
  /// The components of that class on active objects, in tree order.
  template <class T>
  std::vector<Handle<T>> All() const {
    std::vector<Handle<T>> all;
    for (const Handle<Object>& object : ActiveObjects()) {
      if (const Handle<T> component = object->Get<T>()) all.push_back(component);
    }
    return all;
  }
  /// Writes <name>.png into the folder that the environment's DEVAVA_SHOTS names; nothing without one. Then the
  /// folder's text-fit.txt lists each shown text that runs past what holds it (`TextsPastTheirHolders`).
  void Shot(std::string_view name);

  // What lasts

  const std::filesystem::path& DataFolder() const { return options.dataFolder; }
  /// The saved value; null when there is none.
  Json Preference(std::string_view key) const;
  /// The journal's entries, of all runs, the oldest first. An empty filter passes all.
  std::vector<Json> Journal(std::string_view service = "", std::string_view call = "",
                            std::string_view name = "") const;
  /// Runs one statement on a database, named by its path in the data folder. NULL reads as an empty text.
  Rows Sql(std::string_view database, const std::string& statement) const;
  /// The first column of each row.
  std::vector<std::string> SqlColumn(std::string_view database, const std::string& query) const;

  /// The number of faults so far, which then no longer fail the test.
  int TakeFaults();
  /// The error lines so far that are neither faults nor allowed, which then no longer fail the test.
  int TakeErrors();
  std::vector<std::string> logLines;

 private:
  Driver& Running();
  bool StepUntil(const std::function<bool()>& condition, Duration patience);
  void WriteStartingFiles();
  void Stop();
  Handle<Object> Need(const Target& target) const;
  std::vector<Handle<Object>> ActiveObjects() const;
  [[noreturn]] void Fail(std::string_view reason, Line line) const;

  TempFolder folder;
  /// The first errors of this run.
  std::string errors;
  /// Lines at error level that are no fault and that no allowed text explains.
  int errorLines = 0;
  /// The count of faults at the last error line.
  int faultsSeen = 0;
  logging::Redirect redirect;
  std::optional<Driver> driver;
  std::map<int, Vec2> fingers;
};

/// The fixture of a player's story.
///
///     TEST_F(Settings, SoundStaysOff) {
///       game.Start();
///       game.Tap("TopBar/Settings");
///       game.Tap(Labelled("Sound"));
///       game.Shot("settings");
///       game.Restart(24h);
///       EXPECT_EQ(game.Preference("Sound"), 0);
///     }
class Scenario : public testing::Test {
 protected:
  TestGame game;
};

}  // namespace devava
