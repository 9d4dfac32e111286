/*
 * Registers the five service components with the engine's registry; a new one has to be added to
 * this list too.
 */
#include "services/components.h"

#include "services/ad_manager.h"
#include "services/audio_manger.h"
#include "services/fire_base_ab_test.h"
#include "services/game_manager.h"
#include "services/notification_control.h"

namespace devava {

void RegisterServicesComponents(ComponentRegistry& registry) {
  registry.Add<ADManager, AudioManger, FireBaseABTest, GameManager, NotificationControl>();
}

}  // namespace devava
