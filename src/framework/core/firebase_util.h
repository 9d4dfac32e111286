#pragma once

#include <optional>

#include "engine/core/singleton.h"
#include "framework/core/api.h"

namespace devava::zorvan {

/// Firebase's dependency check, which the analytics, remote-configuration and messaging services share.
class FirebaseUtil : public Singleton<FirebaseUtil> {
 public:
  /// Starts the check at the first call.
  Task<InitResult> Init();

 private:
  std::optional<Task<InitResult>> check;
};

}  // namespace devava::zorvan
