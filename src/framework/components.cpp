/*
 * Adds the framework's policy panel to the component registry it is given.
 */
#include "framework/components.h"

#include "framework/analysis/privacy_web_panel.h"

namespace devava {

void RegisterFrameworkComponents(ComponentRegistry& registry) { registry.Add<zorvan::PrivacyWebPanel>(); }

}  // namespace devava
