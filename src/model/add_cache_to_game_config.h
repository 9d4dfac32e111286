#pragma once

#include "engine/core/routine.h"

namespace devava {

/// The boot's step that fills the client's raw records from the cached replies, and the game model's home feed,
/// categories and pictures from those. It spreads its work over frames, and must end before the first request.
Routine AddCacheToGameConfig();

}  // namespace devava
