/*
 * Registers the group's fields as properties; `Control::IsUsable` reads `interactable` from groups
 * above.
 */
#include "engine/ui/canvas_group.h"

namespace devava::ui {

void CanvasGroup::Describe(Properties& properties) {
  properties.Add("alpha", alpha);
  properties.Add("interactable", interactable);
  properties.Add("takesHits", takesHits);
}

}  // namespace devava::ui
