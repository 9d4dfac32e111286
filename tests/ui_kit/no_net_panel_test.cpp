#include "ui_kit/no_net_panel.h"

#include "engine/scene/layout.h"
#include "i18n/mulit_language_manager_text.h"
#include "tests/support/scenario.h"

namespace devava {
namespace {

class NoNetOverlay : public Scenario {
 protected:
  void SetUp() override {
    game.Start();
    game.WaitFor("PrivacyScene/Accept");
    const Handle<Object> page = InstantiateXml(R"(<Object name="Page" style="page"/>)", InScene("Canvas"));
    overlay = Instantiate<NoNetPanel>("Prefabs/HomeScene/NoNet", page);
  }
  void Bind(bool retryAtOnce) {
    overlay->SetData(retryAtOnce, {Owner::Forever(), [this] { ++retries; }}, false);
  }

  Handle<NoNetPanel> overlay;
  int retries = 0;
};

TEST_F(NoNetOverlay, OfflineItCallsBackOnceFiveSecondsAfterTheLastPress) {
  Bind(false);
  overlay->AutoShow(false, false);
  EXPECT_TRUE(game.IsShown(Labelled(Localised("Home_NotNet_Retry_Content", "Please check your internet."))));
  game.Tap("NoNet_Button");
  game.Wait(3s);
  game.Tap("NoNet_Button");
  game.Wait(4.5s);
  EXPECT_EQ(retries, 0);
  EXPECT_TRUE(game.IsShown("NoNet_Button/animation"));
  game.Wait(1s);
  EXPECT_EQ(retries, 1);
  EXPECT_TRUE(game.IsShown(Labelled(Localised("Home_NotNet_Retry_Button", "Retry"))));
  game.Shot("offline");
}

TEST_F(NoNetOverlay, ShowsWhatFitsUntilTheLoadingEnds) {
  Bind(true);
  overlay->AutoShow(false, true);
  EXPECT_THAT(game.Texts(overlay), testing::ElementsAre(Localised("Home_NotNet_Retry_Loading", "Loading…")));
  EXPECT_FALSE(game.IsShown("NoNet_Button"));
  game.Step(20);
  game.Shot("loading-list");
  overlay->AutoShow(true, true);
  overlay->GetData_NoNet(false);
  EXPECT_TRUE(game.IsShown("GetHomeDataLoading"));
  overlay->AutoShow(true, false);
  EXPECT_FALSE(overlay->object->IsActive());

  overlay->GetDataOver();
  overlay->AutoShow(false, false);
  game.Wait(5.1s);
  EXPECT_FALSE(overlay->object->IsActive());
  EXPECT_EQ(retries, 1) << "the wait goes on while the overlay is hidden";

  Bind(true);
  overlay->AutoShow(false, false);
  EXPECT_TRUE(overlay->object->IsActive());
  overlay->object->Destroy();
  game.Wait(6s);
  EXPECT_EQ(retries, 1);
}

}  // namespace
}  // namespace devava
