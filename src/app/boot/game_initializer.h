#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace devava {

/// Brings the game from a cold start to the point where the `Launcher` on the same object takes over: databases,
/// packaged files, the catalogue from its cache, the start-up requests, styles, coins and languages. Only the databases
/// are prepared within one frame; the rest is spread out so that the splash screen keeps moving.
class GameInitializer : public Component {
 protected:
  void OnStart() override;

 private:
  /// Packaged files to copy into the data folder, by their names in both.
  using Batch = std::vector<std::string>;

  void GetInitDataConfig(Batch& batch);
  void GetLanguageConfig(Batch& batch);

  Routine ExecuteBatchs(Batch batch);
  void CopyInitToCache();
  void GetNetData();
  void FinishCopyLanguageConfig();
  Routine ExecuteBatchs2(Batch batch);

  /// This is the first run: there was no game database, or the start that made it ended before the seed was in.
  bool isNoData = true;
  /// The language files have been put in line for copying.
  bool GetFinishCopy = false;
};

}  // namespace devava
