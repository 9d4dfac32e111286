#pragma once

#include "engine/scene/component.h"

namespace devava {

/// Tells when the game loses and regains the focus.
class FocusListen : public UniqueComponent<FocusListen> {
 public:
  Event<> onEvent_Pause;
  Event<> onEvent_Resume;

  /// Raise the events on demand.
  void pauseTime() const { onEvent_Pause.Raise(); }
  void resumeList() const { onEvent_Resume.Raise(); }

 protected:
  void OnWake() override;
};

}  // namespace devava
