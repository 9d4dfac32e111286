#include "app/components.h"

#include "app/audio_manger.h"
#include "app/coroutine_manger.h"
#include "app/focus_listen.h"
#include "app/game_manager.h"
#include "app/time_manager.h"
#include "engine/scene/component_registry.h"

namespace devava {

void RegisterAppComponents(ComponentRegistry& registry) {
  registry.Add<AudioManger, CoroutineManger, FocusListen, GameManager, TimeManager>();
}

}  // namespace devava
