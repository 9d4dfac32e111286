/*
 * Counts `maxTime` down at each update and hides the object at zero.
 */
#include "home/no_touch_ad_panel.h"

#include "engine/core/time.h"

namespace devava {

void NoTouchADPanel::OnUpdate() {
  maxTime -= Time::Delta();
  if (maxTime > 0) return;
  maxTime = 0;
  object->SetActive(false);
}

}  // namespace devava
