#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/singleton.h"
#include "engine/core/task.h"

namespace devava {

/// A scene on its way in.
struct SceneLoad {
  static constexpr float kLoaded = 0.9f;

  std::string name;
  /// While false the loaded scene waits, with its progress at `kLoaded`.
  bool allowActivation = true;
  /// 0, then `kLoaded`, then 1 once the scene has replaced the old one.
  float progress = 0;
  /// Completes when the scene has woken.
  Task<> done;

  bool IsDone() const { return done.IsComplete(); }
};

/// Switches between the scenes of assets/layouts/Scenes. A scene is swapped at the very end of a frame: the old one's
/// objects are destroyed, but for the kept ones, and the new one's wake. They start in the next frame.
class Scenes : public Singleton<Scenes> {
 public:
  /// Begins to load a scene; null, and logged, for an unknown name. Loads are activated in the order of their calls.
  std::shared_ptr<SceneLoad> Load(std::string_view name);
  /// Swaps the scene inside this call: the first scene, and a test's.
  void LoadNow(std::string_view name);

  /// Empty before the first scene.
  const std::string& CurrentName() const { return current; }

  /// Raised with its name when a scene has woken.
  Event<const std::string&> onLoaded;

  void Update();

 private:
  std::string current;
  std::vector<std::shared_ptr<SceneLoad>> loads;
};

}  // namespace devava
