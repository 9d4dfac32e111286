/*
 * Reads the safe area at start and fits the panel to it in the first update, after which updates
 * do nothing.
 */
#include "ui_kit/safe_area_adapt.h"

#include "app/debug_my.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "platform/safe_area.h"

namespace devava {

void SafeAreaAdapt::Describe(Properties& properties) {
  properties.Add("MyBottom", MyBottom);
  properties.Add("OtherEdge", OtherEdge);
}

void SafeAreaAdapt::OnStart() { r = platform::SafeArea(); }

void SafeAreaAdapt::OnUpdate() {
  // The flag is true once the first update has run, so only the first call passes.
  if (std::exchange(firstUpdate, true)) return;
  // With a screen 2000 high and a safe top at 1900, the top edge comes down by 100.
  object->SetOffsetMax(object->OffsetMax() - Vec2(0, Screen::Height() - r.max.y));
  if (!MyBottom || !OtherEdge) return;
  // Markers at 150 and 100 raise the panel by 50.
  object->SetPosition(object->Position() + Vec2(0, MyBottom->Position().y - OtherEdge->Position().y));
}

void SafeAreaAdapt::PrintEvent() {
  if (const Handle<Object> selected = Input::Selected()) DeBug_My::Log("{}", selected->Name());
  DeBug_My::Log("{}", Input::IsMultiTouch() ? "Input: touches, several at once" : "Input: one touch at a time");
}

std::string SafeAreaAdapt::PrintR() const {
  return fmt::format("r:x:{0} y:{1} min:({0}, {1}) xmin:{0} ymin:{1} max:({2}, {3}) xmax:{2} ymax:{3} w:{4} h:{5}",
                     r.min.x, r.min.y, r.max.x, r.max.y, r.Width(), r.Height());
}

}  // namespace devava
