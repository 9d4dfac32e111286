#include "engine/components.h"

#include "engine/audio/audio_source.h"
#include "engine/ui/canvas.h"

namespace devava {

void RegisterEngineComponents(ComponentRegistry& registry) {
  // What is drawn
  registry.Add<ui::Canvas>();

  // What is touched

  // What moves

  // What is heard
  registry.Add<AudioSource>();
}

}  // namespace devava
