#include "main/components.h"

#include "app/components.h"

namespace devava {

void RegisterGameComponents(ComponentRegistry& registry) { RegisterAppComponents(registry); }

}  // namespace devava
