#include "settings/components.h"

#include "settings/no_net_panel.h"

namespace devava {

void RegisterSettingsComponents(ComponentRegistry& registry) { registry.Add<NoNetPanel>(); }

}  // namespace devava
