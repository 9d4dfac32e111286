/*
 * Queues what the window feeds in and turns it, once a frame, into touches, typing and pointer
 * events. The Feed methods only append to the state; Update then takes the reports in, lets the
 * wheel scroll or pinch, publishes the touches and routes the real fingers, in that order. A
 * finger shows at most one press or release in a frame, so reports that come too fast stay queued.
 * The static getters read what the last Update published.
 */
#include "engine/input/input.h"

#include "engine/input/box_collider.h"
#include "engine/input/pointer_router.h"
#include "engine/input/wheel_pinch.h"

namespace devava {

class Input::State {
 public:
  struct Report {
    int id;
    /// Began, Moved or Ended.
    TouchPhase phase;
    Vec2 position;
  };
  struct WheelTurn {
    Vec2 position;
    float notches;
  };
  struct Typing {
    std::string text;
    std::vector<std::string> keys;
  };

  void Update() {
    typed = std::exchange(fedTyping, {});
    UpdateFingers();
    UpdateWheel();
    // UpdateWheel reads `touches` as last frame's list, so it has to run before this. Pinch
    // touches are published here but not routed, so they send no pointer events.
    touches = fingers.empty() ? pinch.Touches() : fingers;
    if (!fingers.empty()) pointerPosition = fingers.front().position;
    for (const Touch& finger : fingers) router.Route(finger);
  }

  bool FirstFingerIs(std::initializer_list<TouchPhase> phases) const {
    return !fingers.empty() && std::ranges::count(phases, fingers.front().phase) > 0;
  }

  std::vector<Report> reports;
  /// Where each finger is that was fed as down and not yet as up.
  std::map<int, Vec2> fedFingers;
  std::vector<WheelTurn> wheelTurns;
  Typing fedTyping;

  std::vector<Touch> touches;
  Vec2 pointerPosition{0, 0};
  Typing typed;
  bool multiTouch = true;
  PointerRouter router;
  WheelPinch pinch;

 private:
  void UpdateFingers() {
    // One frame without touches separates two gestures.
    const bool lifted = std::erase_if(fingers, [](const Touch& finger) { return finger.phase == TouchPhase::Ended; });
    // No finger lands in the frame in which the last one disappears, nor while the pinch still has
    // touches.
    const bool mayLand = !(lifted && fingers.empty()) && pinch.Touches().empty();
    for (Touch& finger : fingers) finger = {finger.id, finger.position, {0, 0}, TouchPhase::Stationary};

    std::set<int> waiting;
    // Once one report of a finger waits, its later ones wait too, or they would overtake it. Down,
    // up and down again, fed together for a lone finger, give a press in frame 1, a release in
    // frame 2, no touch in frame 3 and a press in frame 4.
    for (const Report& report : std::exchange(reports, {})) {
      if (!waiting.contains(report.id) && Take(report, mayLand)) continue;
      waiting.insert(report.id);
      reports.push_back(report);
    }
  }

  /// False when the report has to wait for a later frame.
  bool Take(const Report& report, bool mayLand) {
    const auto finger = std::ranges::find(fingers, report.id, &Touch::id);
    if (finger == fingers.end()) {
      // Dropped, not queued. A finger whose press was dropped is never found here, so its moves
      // and its release are dropped as well.
      if (report.phase != TouchPhase::Began || (!multiTouch && !fingers.empty())) return true;
      // A real finger ends the pinch. If the pinch is holding, it lifts in this frame, the next is
      // empty, and the finger lands in the one after.
      pinch.Cancel();
      if (mayLand) fingers.push_back({report.id, report.position, {0, 0}, TouchPhase::Began});
      return mayLand;
    }
    // The press frame shows nothing but the press, and nothing follows a release until the finger
    // has been removed.
    if (finger->phase == TouchPhase::Began || finger->phase == TouchPhase::Ended) return false;
    finger->delta += report.position - finger->position;
    finger->position = report.position;
    // Several moves in one frame add up in `delta`. A move that goes nowhere leaves the finger
    // stationary, but a release counts even without movement.
    if (report.phase == TouchPhase::Ended || finger->delta != Vec2(0)) finger->phase = report.phase;
    return true;
  }

  void UpdateWheel() {
    // Reports still waiting count as well, so that no pinch starts just before a finger lands.
    const bool fingerInPlay = !fingers.empty() || !reports.empty();
    for (const auto& [position, notches] : std::exchange(wheelTurns, {})) {
      if (!PointerRouter::RouteWheel(position, notches) && !fingerInPlay) pinch.Turn(position, notches);
    }
    if (!multiTouch) pinch.Cancel();
    // A pinch, too, waits for the frame without touches.
    if (touches.empty() || !pinch.Touches().empty()) pinch.Update();
  }

  /// The real touches; `touches` may hold the pinch instead.
  std::vector<Touch> fingers;
};

Input::Input() : state(std::make_unique<State>()) {}

// Defined here because the unique_ptr can only delete a State whose full definition is visible.
Input::~Input() = default;

const std::vector<Touch>& Input::Touches() { return Instance().state->touches; }

Vec2 Input::PointerPosition() { return Instance().state->pointerPosition; }

bool Input::PointerPressed() { return Instance().state->FirstFingerIs({TouchPhase::Began}); }

bool Input::PointerHeld() {
  return Instance().state->FirstFingerIs({TouchPhase::Began, TouchPhase::Moved, TouchPhase::Stationary});
}

bool Input::PointerReleased() { return Instance().state->FirstFingerIs({TouchPhase::Ended}); }

const PointerEvent* Input::GestureOf(int touchId) { return Instance().state->router.GestureOf(touchId); }

Handle<Object> Input::Selected() { return Instance().state->router.Selected(); }

bool Input::KeyPressed(std::string_view key) { return std::ranges::count(Instance().state->typed.keys, key) > 0; }

const std::string& Input::TypedText() { return Instance().state->typed.text; }

void Input::SetMultiTouch(bool on) { Instance().state->multiTouch = on; }

bool Input::IsMultiTouch() { return Instance().state->multiTouch; }

void Input::FeedDown(int id, Vec2 position) {
  // A second press of a finger that is already down counts as a move, so each press has one
  // release.
  if (!state->fedFingers.emplace(id, position).second) return FeedMove(id, position);
  state->reports.push_back({id, TouchPhase::Began, position});
}

void Input::FeedMove(int id, Vec2 position) {
  if (!state->fedFingers.contains(id)) return;
  state->fedFingers[id] = position;
  state->reports.push_back({id, TouchPhase::Moved, position});
}

void Input::FeedUp(int id, Vec2 position) {
  if (state->fedFingers.erase(id)) state->reports.push_back({id, TouchPhase::Ended, position});
}

void Input::FeedWheel(Vec2 position, float notches) { state->wheelTurns.push_back({position, notches}); }

void Input::FeedText(std::string_view text) { state->fedTyping.text += text; }

void Input::FeedKey(std::string_view key) { state->fedTyping.keys.emplace_back(key); }

void Input::EndAllTouches() {
  // Walks a copy, because FeedUp erases from `fedFingers`.
  for (const auto& [id, position] : std::map(state->fedFingers)) FeedUp(id, position);
  state->pinch.Cancel();
}

void Input::Update() {
  state->Update();
  UpdateTriggers();
}

}  // namespace devava
