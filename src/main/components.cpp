#include "main/components.h"

namespace devava {

void RegisterGameComponents([[maybe_unused]] ComponentRegistry& registry) {
  // One line for each top folder.
}

}  // namespace devava
