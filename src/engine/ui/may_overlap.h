#pragma once

#include "engine/scene/component.h"

namespace devava::ui {

/// Marks a part of a dialog that is meant to lie over its other parts, or under them: a badge on a button, a ribbon
/// across a picture. It does nothing in the game; the screenshots' check of dialogs leaves the part out of its
/// overlaps.
class MayOverlap final : public Component {};

}  // namespace devava::ui
