#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/core/singleton.h"

namespace devava::zorvan {

/// Brings work from an outside service's thread to the main thread, which it learns before the first scene.
class SyncContextUtil : public Singleton<SyncContextUtil> {
 public:
  /// Called on the main thread.
  static void Capture() { Instance().mainThread = std::this_thread::get_id(); }

  /// Runs `action` at once on the main thread; from any other thread, it runs on the main thread in the next frame,
  /// in posting order. Until the main thread is known, everything waits for that frame. An empty action does nothing.
  static void ThreadMarshaling(std::function<void()> action);

  /// Runs what was posted, on the main thread; the framework's host calls it every frame.
  static void RunPosted();

 private:
  std::optional<std::thread::id> mainThread;
  std::mutex lock;
  std::vector<std::function<void()>> posted;
};

}  // namespace devava::zorvan
