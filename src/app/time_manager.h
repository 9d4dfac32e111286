#pragma once

#include "engine/core/date_time.h"
#include "engine/scene/component.h"

namespace devava {

/// Tells when the local clock has moved to another day or hour, forwards or backwards. A new day raises both events,
/// the day's first; so does the first frame after waking.
class TimeManager : public UniqueComponent<TimeManager> {
 public:
  Event<> onDayChange_Pause;
  Event<> onHourChange_Pause;

 protected:
  void OnWake() override;
  void OnUpdate() override;

 private:
  DateTime LastTime;
};

}  // namespace devava
