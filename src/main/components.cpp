/*
 * Hands one component registry to the registration function of each listed game area in turn, from
 * the framework to the start. It keeps nothing itself: those functions decide what is registered,
 * and a new area with its own function needs a call here before layouts can use its components.
 */
#include "main/components.h"

#include "app/components.h"
#include "board/components.h"
#include "events/components.h"
#include "framework/components.h"
#include "game_screen/components.h"
#include "home/components.h"
#include "i18n/components.h"
#include "rewards/components.h"
#include "services/components.h"
#include "settings/components.h"
#include "start/components.h"
#include "tutorial/components.h"
#include "ui_kit/components.h"

namespace devava {

void RegisterGameComponents(ComponentRegistry& registry) {
  RegisterFrameworkComponents(registry);
  RegisterAppComponents(registry);
  RegisterI18nComponents(registry);
  RegisterServicesComponents(registry);
  RegisterUiKitComponents(registry);
  RegisterBoardComponents(registry);
  RegisterGameScreenComponents(registry);
  RegisterRewardsComponents(registry);
  RegisterHomeComponents(registry);
  RegisterSettingsComponents(registry);
  RegisterTutorialComponents(registry);
  RegisterEventsComponents(registry);
  RegisterStartComponents(registry);
}

}  // namespace devava
