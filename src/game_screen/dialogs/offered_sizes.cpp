/*
 * Builds the run of puzzle sizes to offer and finds a remembered size in it by enum name.
 */
#include "game_screen/dialogs/offered_sizes.h"

#include <algorithm>

#include "engine/core/enum_names.h"

namespace devava {

std::vector<PiecesCount> OfferedSizes(int lowDiff) {
  std::vector<PiecesCount> sizes;
  for (int i = 0; i < static_cast<int>(PiecesCount::Max); ++i) sizes.push_back(static_cast<PiecesCount>(i));
  // Only an exact piece count matches: 100 starts at P_10X10, while 37 is not rounded but falls
  // back to P_6X6.
  auto first = std::ranges::find(sizes, lowDiff, PiecesCountExtension::GetPieceAllCount);
  if (first == sizes.end()) first = std::ranges::find(sizes, PiecesCount::P_6X6);
  return {first, sizes.end()};
}

int IndexOfRememberedSize(const std::vector<PiecesCount>& offered, std::string_view name) {
  const auto found = std::ranges::find(offered, name, EnumName<PiecesCount>);
  return found == offered.end() ? 0 : static_cast<int>(found - offered.begin());
}

}  // namespace devava
