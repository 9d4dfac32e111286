/*
 * Registers a graphic's lasting settings as properties; `stateTint`, which controls overwrite, is
 * not among them.
 */
#include "engine/ui/graphic.h"

namespace devava::ui {

void Graphic::Describe(Properties& properties) {
  properties.Add("color", color);
  properties.Add("takesHits", takesHits);
}

}  // namespace devava::ui
