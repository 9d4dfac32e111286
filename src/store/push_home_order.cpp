/*
 * Makes feed entries that hold a name and no positions, one for each name given, repeated names
 * included.
 */
#include "store/push_home_order.h"

#include "store/home_puzzle_info.h"

namespace devava {

std::vector<HomePuzzleInfoPtr> PushHomeOrder::NamedOnly(const std::vector<std::string>& names) {
  std::vector<HomePuzzleInfoPtr> entries;
  for (const std::string& name : names) entries.push_back(std::make_shared<HomePuzzleInfo>(HomePuzzleInfo{name}));
  return entries;
}

}  // namespace devava
