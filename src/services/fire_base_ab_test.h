#pragma once

#include "engine/scene/component.h"

namespace devava {

namespace zorvan {
class IRemoteConfig;
}

/// Turns this start's remote values into the player's test groups, the reminder hours and the ad keys. When the fetch
/// has ended and they are applied, it destroys its object.
class FireBaseABTest : public UniqueComponent<FireBaseABTest> {
 protected:
  void OnWake() override;
  void OnStart() override { StartRoutine(ApplyWhenFetched()); }

 private:
  Routine ApplyWhenFetched();

  zorvan::IRemoteConfig* RemoteConfig = nullptr;
};

}  // namespace devava
