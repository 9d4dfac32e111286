#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/date_time.h"

namespace devava {

struct HomePuzzleInfo;

/// The pictures that one day pushed to the top of the home feed.
struct PushHomeOrder {
  DateTime PushDay;
  std::vector<std::shared_ptr<HomePuzzleInfo>> Homelist;

  /// Fills `Homelist` with the feed's entries of these pictures. One that the feed lacks gets an entry with its name.
  void GetHomePuzzleInfo(const std::vector<std::string>& names);
};

}  // namespace devava
