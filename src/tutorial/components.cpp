#include "tutorial/components.h"

#include "tutorial/new_player_control.h"

namespace devava {

void RegisterTutorialComponents(ComponentRegistry& registry) { registry.Add<NewPlayerControl>(); }

}  // namespace devava
