/*
 * Holds small behaviours that do not depend on one another, each driven by its own start or
 * update. TestAndriod alone keeps readings in fields from frame to frame, so that a failed read
 * still has something to show.
 */
#include "settings/prototypes/try_outs.h"

#include "app/debug_my.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "settings/prototypes/native_test_class.h"

namespace devava {

void test::OnStart() {
  // Inactive children are searched too, since the animator's object is switched on only below;
  // `at` throws if there is none.
  const Handle<Animator> animator = object->GetAllInDescendants<Animator>(Inactive::Include).at(0);
  animator->speed = 3;
  animator->object->SetActive(true);
  const auto play = [animator] { animator->Play("animation"); };
  Child<ui::Button>("Button")->onClick.Add(this, play);
  play();
}

void testpos::OnUpdate() {
  logging::Info("{} POS:({:.1f}, {:.1f}) ", object->Name(), object->Position().x, object->Position().y);
}

void testshake::OnUpdate() {
  if (!Input::KeyPressed("A")) return;
  const auto image = Child<ui::Image>(".");
  image->SetAlpha(1);
  object->SetScale(0);
  const Tween shake = tween::Sequence(this);
  // The steps run one after another: five scalings of 0.2 s and a fade of 0.3 s, 1.3 s in all.
  for (const float scale : {1.0f, 0.7f, 1.0f, 0.7f, 1.0f}) shake.Append(tween::Scale(object, scale, 0.2f));
  shake.Append(tween::Fade(image, 0, 0.3f));
}

void teststring::OnUpdate() {
  // A text shapes and orders itself, in the direction of its first strong character.
  constexpr char kRightToLeftMark[] = "\u200F";
  const auto text = Child<ui::Text>(".");
  // The check for the mark keeps a second press from adding another.
  if (Input::KeyPressed("A") && !text->GetText().starts_with(kRightToLeftMark)) {
    text->SetText(kRightToLeftMark + text->GetText());
  }
}

void TestAndriod::OnUpdate() {
  const NativeActivity activity;
  // Each read has its own try, so one failure does not stop the rest; `into` keeps its value
  // because the assignment is not reached.
  const auto read = [](auto& into, auto reading) {
    try {
      into = reading();
    } catch (const std::exception& error) {
      DeBug_My::LogError("TestAndriod: {}", error.what());
    }
  };
  using Native = NativeTestClass;
  // The success texts are read before the calls that write them, so they come from an earlier
  // call; the height fields are read after theirs.
  read(success_1, [] { return Native::GetStaticText("getsuccess1"); });
  read(success_2, [] { return Native::GetStaticText("getsuccess2"); });
  read(NotificationBarPercent_1, [&] { return Native::CallStaticInt("getStatusBarHeight", activity); });
  read(hight1, [] { return Native::GetStaticInt("height_1"); });
  read(NotificationBarPercent_2, [&] { return Native::CallStaticInt("getStatusHeight", activity); });
  read(hight2, [] { return Native::GetStaticInt("height_2"); });
  // While no read has succeeded yet, the defaults show: "10||10-20||20".
  Child<ui::Text>(".")->SetText(fmt::format("{}|{}|{}-{}|{}|{}", NotificationBarPercent_1, success_1, hight1,
                                            NotificationBarPercent_2, success_2, hight2));
}

}  // namespace devava
