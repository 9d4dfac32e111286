/*
 * Registers the mask's only setting, `showImage`, as a property.
 */
#include "engine/ui/image_mask.h"

namespace devava::ui {

void ImageMask::Describe(Properties& properties) { properties.Add("showImage", showImage); }

}  // namespace devava::ui
