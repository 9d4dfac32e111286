/*
 * Adds the localising component and the underline bar to the registry.
 */
#include "i18n/components.h"

#include "i18n/change_language.h"

namespace devava {

void RegisterI18nComponents(ComponentRegistry& registry) { registry.Add<ChangeLanguage, FlowParentUnderLine>(); }

}  // namespace devava
