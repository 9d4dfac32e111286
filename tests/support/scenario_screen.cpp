// The half of TestGame that looks at the screen.

#include <fmt/ranges.h>

#include "engine/core/time.h"
#include "engine/input/hit_test.h"
#include "engine/input/pointer_event.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_view.h"
#include "tests/support/scenario.h"
#include "tools/drive/inspect.h"

namespace devava {
namespace {

using Objects = std::vector<Handle<Object>>;

/// Whether the last name is the object's, and the others are those of some of its ancestors, in order.
bool Matches(Handle<Object> object, std::span<const std::string> names) {
  if (object->Name() != names.back()) return false;
  // Climbs from the object and strikes off the last remaining name at each match, skipping
  // ancestors that are not named. For "Dialog/Close", a Close in a Card in a Dialog strikes
  // "Close", passes Card and strikes "Dialog", which leaves nothing and so matches.
  for (; object && !names.empty(); object = object->Parent()) {
    if (object->Name() == names.back()) names = names.first(names.size() - 1);
  }
  return names.empty();
}

Handle<Object> FindByPath(const std::string& path) {
  const Handle<Object> exact = FindInScene(path);
  if (exact && exact->IsActive()) return exact;
  const auto names = strings::Split(path, '/');
  for (const Handle<Object>& object : inspect::ActiveObjects()) {
    if (Matches(object, names)) return object;
  }
  // May be an inactive object. Answering it rather than null lets `WhyHidden` say that it is not
  // active.
  return exact;
}

/// Empty when it is shown.
std::string WhyHidden(Handle<Object> object) {
  if (!object) return "there is no such object, or it is not active";
  if (!object->IsActive()) return "it is not active";
  if (!object->GetInParents<ui::Canvas>()) return "it is outside every canvas";
  if (!object->WorldTransform().IsInvertible()) return "its scale is 0";
  const Vec2 centre = inspect::CentreOf(*object);
  if (!object->WorldBounds().Overlaps(Screen::Bounds()) && !Screen::Bounds().Contains(centre)) {
    return fmt::format("it is off the screen, at ({}, {})", centre.x, centre.y);
  }
  // One running group at zero alpha hides all below it, so the object and each ancestor are looked
  // at. Alphas are not multiplied.
  for (Handle<Object> above = object; above; above = above->Parent()) {
    const auto group = above->Get<ui::CanvasGroup>();
    if (group && group->IsRunning() && group->alpha <= 0) return above->Path() + " is faded out";
  }
  return "";
}

/// Empty when a tap on its centre reaches it, or the control that it is the label of.
std::string WhyOutOfReach(Handle<Object> object) {
  if (std::string reason = WhyHidden(object); !reason.empty()) return reason;
  const Vec2 centre = inspect::CentreOf(*object);
  const Handle<Object> hit = Screen::Bounds().Contains(centre) ? TopmostHit(centre) : nullptr;
  if (!hit) return fmt::format("nothing takes a tap at ({}, {})", centre.x, centre.y);
  if (hit->IsInside(object)) return "";
  // The hit lies outside the object, which is still fine for a label: a tap on the words
  // "Continue" may land on the button around them. Only the nearest ancestor of the hit that
  // handles clicks counts. The object must lie inside it and be no control itself, since a control
  // of its own would not get that tap.
  for (Handle<Object> control = hit; control; control = control->Parent()) {
    const auto clicks = [](const auto& component) { return dynamic_cast<IPointerClick*>(component.get()); };
    if (std::ranges::none_of(control->OwnedComponents(), clicks)) continue;
    if (object->IsInside(control) && !inspect::IsInteractable(*object)) return "";
    break;
  }
  return hit->Path() + " takes the tap";
}

std::vector<std::string> ShownTexts(const Objects& objects) {
  std::vector<std::string> texts;
  for (const Handle<Object>& object : objects) {
    const auto text = inspect::TextOf(*object);
    if (text && !text->empty() && WhyHidden(object).empty()) texts.push_back(*text);
  }
  return texts;
}

}  // namespace

// The path is looked up anew at each use, so a target can be made before its object exists.
Target::Target(const std::string& path, Line line)
    : Target(
          path, [path] { return FindByPath(path); }, line) {}

Target::Target(Handle<Object> object, Line line)
    : Target(
          object ? object->Path() : "a null handle", [object] { return object; }, line) {}

Target Labelled(std::string text, Target::Line line) {
  // Hidden labels are passed over, so a label that exists but is faded out is reported as no such
  // object.
  const auto find = [text] {
    Handle<Object> last;
    for (const Handle<Object>& object : inspect::ActiveObjects()) {
      if (inspect::TextOf(*object) == text && WhyHidden(object).empty()) last = object;
    }
    return last;
  };
  return {fmt::format("the label \"{}\"", text), find, line};
}

// Asks for `Texts()` without a target, which does not go through `Need`, so that reporting a
// failure cannot fail in turn.
void TestGame::Fail(std::string_view reason, Line line) const {
  const std::string message =
      fmt::format("{}.\nFrame {} of {} shows: {}", reason, Time::Frame(), Scene(), fmt::join(Texts(), " | "));
  ADD_FAILURE_AT(line.file_name(), line.line()) << message;
  // GoogleTest ends the test on this exception without reporting it again.
  throw testing::AssertionException({testing::TestPartResult::kFatalFailure, line.file_name(), 0, message.c_str()});
}

// Asks only that the object exists; it may be inactive or hidden.
Handle<Object> TestGame::Need(const Target& target) const {
  const Handle<Object> object = target.find();
  if (!object) Fail(fmt::format("Cannot find {}", target.name), target.line);
  return object;
}

Objects TestGame::ActiveObjects() const { return inspect::ActiveObjects(); }

void TestGame::WaitFor(const Target& target, Duration patience) {
  if (StepUntil([&] { return IsShown(target); }, patience)) return;
  Fail(fmt::format("Waited in vain for {}: {}", target.name, WhyHidden(target.find())), target.line);
}

void TestGame::WaitUntilGone(const Target& target, Duration patience) {
  // An object that no longer exists counts as gone, because `WhyHidden` has a reason for a null
  // handle too.
  if (!StepUntil([&] { return !IsShown(target); }, patience)) Fail(target.name + " is still shown", target.line);
}

void TestGame::Tap(const Target& target) {
  // A finger that lands on something still sliding in would lift beside it.
  std::optional<Vec2> before;
  const auto isReady = [&] { return CanTap(target); };
  if (!isReady()) {
    // Settled means ready at two checks in a row, one frame apart, with the centre moving less
    // than 2 units between them. Centres at y 500, 480 and 479 settle at the third check. A check
    // that finds it not ready clears `before`, so the count starts again.
    const auto hasSettled = [&] {
      const auto now = isReady() ? std::optional(CentreOf(target)) : std::nullopt;
      const auto last = std::exchange(before, now);
      return now && last && glm::distance(*now, *last) < 2;
    };
    // A target that keeps moving but can be tapped when the time is up is tapped all the same.
    if (!StepUntil(hasSettled, 5s) && !isReady()) {
      Fail(fmt::format("Cannot tap {}: {}", target.name, WhyOutOfReach(target.find())), target.line);
    }
  }
  TapAt(CentreOf(target));
}

void TestGame::ScrollTo(const Target& target) {
  constexpr int kMostDrags = 100;
  constexpr float kNear = 100;
  const auto list = Need(target)->GetInParents<ui::ScrollView>();
  if (!list) Fail(target.name + " is in no list", target.line);
  const Rect view = list->object->WorldBounds().Intersection(Screen::Bounds());
  // A single drag covers at most 30% of the view, and nothing along an axis that the list does not
  // scroll. A vertical list 1000 high has a reach of (0, 300), so a target 700 away is brought
  // nearer by 300 first.
  const Vec2 reach = view.Size() * 0.3f * Vec2(list->horizontal, list->vertical);
  for (int drags = 0; drags < kMostDrags; ++drags) {
    const Vec2 before = CentreOf(target);
    const Vec2 travel = glm::clamp(view.Centre() - before, -reach, reach);
    // In a small list the reach can be below `kNear`. With a view 200 high it is 60, and a fixed
    // limit of 100 would stop before the first drag.
    if (glm::length(travel) < std::min(kNear, glm::length(reach))) return;
    Drag(view.Centre(), view.Centre() + travel, 0.1s);
    Wait(0.5s);
    // A drag that moved the target less than 10 units means that the list has reached its end.
    // This returns without failing, as does running out of drags.
    if (glm::distance(before, CentreOf(target)) < kNear / 10) return;
  }
}

std::string TestGame::Scene() const { return Scenes::Instance().CurrentName(); }
bool TestGame::IsShown(const Target& target) const { return WhyHidden(target.find()).empty(); }
bool TestGame::CanTap(const Target& target) const { return WhyOutOfReach(target.find()).empty(); }
Vec2 TestGame::CentreOf(const Target& target) const { return inspect::CentreOf(*Need(target)); }
std::vector<std::string> TestGame::Texts() const { return ShownTexts(ActiveObjects()); }
std::vector<std::string> TestGame::Texts(const Target& target) const { return ShownTexts(Need(target)->Descendants()); }

bool TestGame::IsInteractable(const Target& target) const {
  // An empty answer means that the object is no control, which differs from a control that is
  // switched off.
  if (const auto interactable = inspect::IsInteractable(*Need(target))) return *interactable;
  Fail(target.name + " is no control", target.line);
}

std::string TestGame::TextOf(const Target& target) const {
  // An own text wins even when it is empty. The search below it takes the first text in order,
  // whether shown or not.
  if (const auto own = inspect::TextOf(*Need(target))) return *own;
  for (const Handle<Object>& object : Need(target)->Descendants()) {
    if (const auto text = inspect::TextOf(*object)) return *text;
  }
  Fail(target.name + " has no text", target.line);
}

std::string TestGame::SpriteOf(const Target& target) const {
  if (const auto sprite = inspect::SpriteOf(*Need(target))) return *sprite;
  Fail(target.name + " has no picture", target.line);
}

}  // namespace devava
