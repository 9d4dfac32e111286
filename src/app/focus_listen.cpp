/*
 * Turns the device's focus changes into the pause and resume events.
 */
#include "app/focus_listen.h"

#include "engine/core/device.h"

namespace devava {

void FocusListen::OnWake() {
  RegisterInstance();
  Device::Instance().onFocusChanged.Add(this, [this](bool focused) { focused ? resumeList() : pauseTime(); });
}

}  // namespace devava
