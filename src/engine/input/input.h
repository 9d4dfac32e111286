#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/singleton.h"

namespace devava {

class Object;
struct PointerEvent;

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  int id = 0;
  Vec2 position;
  Vec2 delta;
  TouchPhase phase = TouchPhase::Began;
};

/// This frame's touches and keys. The mouse is touch 0, and the wheel scrolls a list or pinches.
class Input : public Singleton<Input> {
 public:
  Input();
  ~Input() override;

  /// In the order of their landing. A touch is listed from its press frame through its release frame.
  static const std::vector<Touch>& Touches();
  static int TouchCount() { return static_cast<int>(Touches().size()); }
  /// Where the first touch is, or last was.
  static Vec2 PointerPosition();
  static bool PointerPressed();
  static bool PointerHeld();
  static bool PointerReleased();
  /// The gesture of that finger; null once it has lifted.
  static const PointerEvent* GestureOf(int touchId);
  /// The object that the last press selected; null when none is.
  static Handle<Object> Selected();
  /// Whether the key of that name ("A", "Backspace", "Return") went down in this frame.
  static bool KeyPressed(std::string_view key);
  /// The characters typed in this frame.
  static const std::string& TypedText();

  /// While off, only the first finger counts and the wheel does not pinch. It starts on.
  static void SetMultiTouch(bool on);
  static bool IsMultiTouch();

  // What the window and the driver feed in, in logical units. It is seen by the next frame, or queued for later ones.
  void FeedDown(int id, Vec2 position);
  void FeedMove(int id, Vec2 position);
  void FeedUp(int id, Vec2 position);
  /// Positive notches are away from the user: scroll up, or zoom in.
  void FeedWheel(Vec2 position, float notches);
  void FeedText(std::string_view text);
  void FeedKey(std::string_view key);
  void EndAllTouches();

  /// Begins a frame: takes in what was fed and sends the pointer and trigger events.
  void Update();

 private:
  class State;

  std::unique_ptr<State> state;
};

}  // namespace devava
