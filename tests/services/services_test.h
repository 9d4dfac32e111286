#pragma once

#include "analytics/analytic.h"
#include "config/player_configuration.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/layout.h"
#include "main/components.h"
#include "services/connect_analytics.h"
#include "tests/framework/framework_test.h"

namespace devava {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

/// The framework and the game's facades over it, without the boot or any screen.
class ServicesTest : public zorvan::FrameworkTest {
 protected:
  static PlayerConfiguration& Player() { return PlayerConfiguration::Instance(); }

  /// Starts the services as the first scene does, and lets the fetch and the first ad loads end.
  void StartServices(double settleSeconds = 2) {
    RegisterGameComponents(ComponentRegistry::Instance());
    StartFramework();
    InstantiateXml(R"(<Object name="ADManager"><ADManager/></Object>)");
    InstantiateXml(R"(<Object name="Notification_Obj"><NotificationControl/></Object>)");
    InstantiateXml(R"(<Object name="FireBaseABTest"><FireBaseABTest/></Object>)");
    Analytic::Initialize();
    ConnectAnalytics();
    StepSeconds(settleSeconds);
  }
};

}  // namespace devava
