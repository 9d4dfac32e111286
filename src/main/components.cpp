#include "main/components.h"

#include "app/boot/game_initializer.h"
#include "app/boot/launcher.h"
#include "app/components.h"
#include "app/loading/game_loading_big.h"
#include "board/components.h"
#include "events/components.h"
#include "framework/analysis/privacy_web_panel.h"
#include "game_screen/play_components.h"
#include "home/components.h"
#include "rewards/components.h"
#include "services/components.h"
#include "settings/components.h"
#include "tutorial/components.h"
#include "ui_kit/components.h"

namespace devava {

void RegisterGameComponents(ComponentRegistry& registry) {
  RegisterAppComponents(registry);
  registry.Add<zorvan::PrivacyWebPanel>();
  RegisterServicesComponents(registry);
  RegisterUiKitComponents(registry);
  RegisterBoardComponents(registry);
  RegisterPlayScreenComponents(registry);
  RegisterRewardsComponents(registry);
  RegisterHomeComponents(registry);
  RegisterSettingsComponents(registry);
  RegisterTutorialComponents(registry);
  RegisterEventsComponents(registry);
  registry.Add<GameInitializer, Launcher, LoadingBig, GameLoadingBig>();
}

}  // namespace devava
