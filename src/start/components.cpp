/*
 * Adds the start's component types to the registry it is given, boot and loading first, then the
 * privacy dialog's two.
 */
#include "start/components.h"

#include "start/boot/game_initializer.h"
#include "start/boot/launcher.h"
#include "start/loading/game_loading_big.h"
#include "start/loading/loading_big.h"
#include "start/priavcy_script.h"

namespace devava {

void RegisterStartComponents(ComponentRegistry& registry) {
  registry.Add<GameInitializer, Launcher, LoadingBig, GameLoadingBig>();
  registry.Add<PriavcyScript, Adapt_Privact>();
}

}  // namespace devava
