#pragma once

#include <string_view>
#include <vector>

#include "config/pieces_count.h"

namespace devava {

/// The sizes from the one with `lowDiff` pieces up to the largest; from 6 by 6 when no size has that many.
std::vector<PiecesCount> OfferedSizes(int lowDiff);

/// Where the size of that name stands among the offered ones; 0 when it is not there.
int IndexOfRememberedSize(const std::vector<PiecesCount>& offered, std::string_view name);

}  // namespace devava
