#pragma once

#include <functional>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/singleton.h"

namespace devava {

/// Work put off to a later frame. Main thread only.
class Dispatcher : public Singleton<Dispatcher> {
 public:
  /// Runs `work` early in the first later frame that begins at least `seconds` of unscaled time from now.
  void Post(Action work, double seconds = 0);
  /// Runs what is due, in the order in which it was posted.
  void Update();

 private:
  struct Posted {
    Action work;
    double due;
    int64_t frame;
  };

  std::vector<Posted> posted;
};

inline void Post(Owner owner, std::function<void()> work, double seconds = 0) {
  Dispatcher::Instance().Post({owner, std::move(work)}, seconds);
}

}  // namespace devava
