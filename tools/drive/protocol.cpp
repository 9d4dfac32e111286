/*
 * Reads requests line by line, carries each out on the driver or the engine's services, and writes
 * one answer for each. A line becomes a Request, CarryOut picks the handler by its "do" member,
 * and Answer adds the common status members. Handlers refuse by throwing, and Answer turns the
 * exception into an error reply, so one bad line does not end the session. The game is closed
 * once, either in Answer when it is quitting or after the loop.
 */
#include "tools/drive/protocol.h"

#include <istream>
#include <ostream>

#include "engine/core/clock.h"
#include "engine/core/device.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/net/http.h"
#include "engine/render/bitmap.h"
#include "engine/scene/scenes.h"
#include "tools/drive/inspect.h"

namespace devava {
namespace {

// At 60 frames a second this is about 46 hours of game time in one request.
constexpr int kMostFrames = 10'000'000;
constexpr int kLargestTouchId = 1000;

/// One line's members. Asking for one that is absent or of the wrong kind throws the reason for the refusal.
class Request {
 public:
  // A line that does not parse becomes a null value, so broken JSON and JSON of another kind meet
  // the same refusal.
  explicit Request(std::string_view line) : members(json::Parse(line).value_or(Json())) {
    if (!members.is_object()) throw std::invalid_argument("a request is one JSON object on a line");
  }

  bool Has(const char* key) const { return members.contains(key); }
  std::string Text(const char* key) const { return Need<std::string>(key, "a text"); }
  bool Flag(const char* key) const { return Need<bool>(key, "true or false"); }
  float Number(const char* key) const { return Need<float>(key, "a number"); }
  Vec2 Point() const { return {Number("x"), Number("y")}; }

  int Whole(const char* key, int fallback, int min, int max) const {
    // Read as a double so that 1.5 is refused rather than cut to 1, while 3.0 passes as 3. The
    // range is checked before the conversion to int, which therefore cannot overflow.
    const double number = Has(key) ? Need<double>(key, "a number") : fallback;
    if (number >= min && number <= max && number == std::floor(number)) return number;
    throw std::invalid_argument(fmt::format("\"{}\" must be a whole number from {} to {}", key, min, max));
  }

 private:
  template <class T>
  T Need(const char* key, std::string_view kind) const {
    if (const auto value = json::As<T>(json::Member(members, key))) return *value;
    throw std::invalid_argument(fmt::format("\"{}\" must be {}", key, kind));
  }

  Json members;
};

Json Get(const Request& request) {
  const Handle<Object> object = FindInScene(request.Text("path"));
  Json answer = {{"found", object != nullptr}};
  if (object) answer.update(inspect::Record(*object));
  return answer;
}

Json Tree(const Request& request) {
  std::vector<Handle<Object>> objects;
  if (!request.Has("path")) {
    objects = inspect::ActiveObjects();
  } else if (const Handle<Object> top = FindInScene(request.Text("path"))) {
    // An inactive object named by its path is still reported, but alone, without what lies below
    // it.
    objects = top->IsActive() ? top->Descendants() : std::vector{top};
  }
  Json records = Json::array();
  for (const Handle<Object>& object : objects) records.push_back(inspect::Record(*object));
  return {{"found", !objects.empty()}, {"objects", std::move(records)}};
}

Json Measure(Driver& driver, const Request& request) {
  const auto measured =
      driver.Measure(request.Whole("frames", 60, 1, kMostFrames), request.Whole("width", 540, 1, Bitmap::kLongestSide));
  return {{"frame_ms", measured.frameMs}, {"cpu_ms", measured.cpuMs}, {"draw_calls", measured.drawCalls}};
}

// The id defaults to 0, the finger that Driver::Tap uses too. Every phase needs a point, "up"
// included.
void FeedTouch(const Request& request) {
  const int id = request.Whole("id", 0, 0, kLargestTouchId);
  const std::string phase = request.Text("phase");
  if (phase == "down") return Input::Instance().FeedDown(id, request.Point());
  if (phase == "move") return Input::Instance().FeedMove(id, request.Point());
  if (phase == "up") return Input::Instance().FeedUp(id, request.Point());
  throw std::invalid_argument(R"("phase" must be "down", "move" or "up")");
}

void SetClock(const Request& request) {
  const auto now = DateTime::Parse(request.Text("now"));
  if (!now) throw std::invalid_argument(R"("now" must be a time as "yyyy/MM/dd HH:mm:ss")");
  Clock::Set(*now);
}

/// The requests that have no further answer.
void Act(Driver& driver, const std::string& verb, const Request& request) {
  // Zero frames is allowed and runs nothing; the answer then just reports the current state.
  if (verb == "step") return driver.Step(request.Whole("frames", 1, 0, kMostFrames));
  if (verb == "touch") return FeedTouch(request);
  if (verb == "tap") return driver.Tap(request.Point());
  // Arguments are read before the call is made, so a missing member throws before any input is
  // fed.
  if (verb == "wheel") return Input::Instance().FeedWheel(request.Point(), request.Number("notches"));
  if (verb == "type") return Input::Instance().FeedText(request.Text("text"));
  if (verb == "key") return Input::Instance().FeedKey(request.Text("key"));
  if (verb == "focus") return driver.SetFocus(request.Flag("on"));
  if (verb == "network") return Http::Instance().SetNetworkOn(request.Flag("on"));
  if (verb == "clock") return SetClock(request);
  if (verb == "shot") return driver.Shot(request.Text("file"));
  if (verb == "quit") return Application::Quit();
  throw std::invalid_argument(fmt::format("there is no request \"{}\"", verb));
}

Json CarryOut(Driver& driver, const Request& request) {
  const std::string verb = request.Text("do");
  if (verb == "get") return Get(request);
  if (verb == "tree") return Tree(request);
  if (verb == "measure") return Measure(driver, request);
  // Whatever is not a query goes to Act, which also refuses unknown verbs. The empty object
  // returned after it adds nothing to the common answer.
  Act(driver, verb, request);
  return Json::object();
}

Json Answer(Driver& driver, std::string_view line) {
  Json result;
  try {
    // The request is built inside the try so that a malformed line is answered like any other
    // failure.
    result = CarryOut(driver, Request(line));
  } catch (const std::exception& error) {
    result = {{"ok", false}, {"error", error.what()}};
  }
  // The last answer counts the faults of closing too.
  if (Application::IsQuitting()) driver.Close();
  Json answer = {{"ok", true},
                 {"frame", Time::Frame()},
                 {"scene", Scenes::Instance().CurrentName()},
                 {"errors", logging::FaultCount()}};
  // Merged last so that a failure's "ok": false replaces the true set above.
  answer.update(result);
  return answer;
}

}  // namespace

void ServeRequests(Driver& driver, std::istream& requests, std::ostream& answers) {
  // The output is tested before the next line is read, so no further request is carried out once
  // an answer could not be written.
  for (std::string line; answers && std::getline(requests, line);) {
    // The flush matters: a client that waits for each answer before sending more would otherwise
    // stall on buffered text.
    answers << json::Write(Answer(driver, line)) << std::endl;
    // Answer has already closed the game here, so this path must not reach the Close below.
    if (Application::IsQuitting()) return;
  }
  driver.Close();
}

}  // namespace devava
