#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/date_time.h"

namespace devava {

struct HomePuzzleInfo;

/// The pictures that one day pushed to the top of the home feed. As the store reads it, each entry holds only its
/// picture's name; the game model's `GetHomePuzzleInfo` swaps in the feed's own entries.
struct PushHomeOrder {
  DateTime PushDay;
  std::vector<std::shared_ptr<HomePuzzleInfo>> Homelist;

  /// An entry of each name, in order.
  static std::vector<std::shared_ptr<HomePuzzleInfo>> NamedOnly(const std::vector<std::string>& names);
};

}  // namespace devava
