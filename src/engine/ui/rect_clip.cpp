/*
 * Only the padding is described; the area is worked out on demand.
 */
#include "engine/ui/rect_clip.h"

namespace devava::ui {

void RectClip::Describe(Properties& properties) { properties.Add("padding", padding); }

}  // namespace devava::ui
