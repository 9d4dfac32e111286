/*
 * Adds the routine host, the focus listener and the clock watcher to the caller's registry.
 */
#include "app/components.h"

#include "app/coroutine_manger.h"
#include "app/focus_listen.h"
#include "app/time_manager.h"
#include "engine/scene/component_registry.h"

namespace devava {

void RegisterAppComponents(ComponentRegistry& registry) { registry.Add<CoroutineManger, FocusListen, TimeManager>(); }

}  // namespace devava
