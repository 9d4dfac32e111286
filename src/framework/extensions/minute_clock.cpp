/*
 * Creates one lasting object whose routine raises the event after each wait, so the first tick
 * comes a minute after waking.
 */
#include "framework/extensions/minute_clock.h"

namespace devava::zorvan {

void MinuteClock::Install() { Object::Create("UserValueEventUtil")->Add<MinuteClock>(); }

void MinuteClock::OnWake() {
  RegisterInstance();
  object->KeepAcrossScenes();
  StartRoutine(Tick());
}

Routine MinuteClock::Tick() {
  for (;;) {
    co_await Seconds(60);
    EveryMinuteEvent.Raise();
  }
}

}  // namespace devava::zorvan
