#include "services/components.h"

#include "services/ad_manager.h"
#include "services/fire_base_ab_test.h"
#include "services/no_touch_ad_panel.h"
#include "services/notification_control.h"
#include "services/priavcy_script.h"

namespace devava {

void RegisterServicesComponents(ComponentRegistry& registry) {
  registry.Add<ADManager, NoTouchADPanel, FireBaseABTest, NotificationControl, PriavcyScript, Adapt_Privact>();
}

}  // namespace devava
