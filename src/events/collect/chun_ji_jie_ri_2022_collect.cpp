/*
 * Drives the chip button and its panel from the chip count and the unlock state in the festival
 * data. FindObject fills the handles that all the showing code uses, so it has to run first. A tap
 * goes to ShowCollectPanel, which fills the panel through ShowPanelData before fading it in, and
 * refreshes the button before fading it out. Press feedback runs beside this through EnterBtn and
 * ExitBtn.
 */
#include "events/collect/chun_ji_jie_ri_2022_collect.h"

#include <algorithm>

#include "analytics/analytic.h"
#include "config/player_configuration.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/core/activity_base.h"
#include "model/game_configuration.h"
#include "model/jie_ri_data.h"
#include "settings/themes/bg_theme.h"
#include "ui_kit/my_on_point.h"
#include "ui_kit/small_widgets.h"

namespace devava {
namespace {

const ChunJiJieRi_2022_Data& Spring() { return ChunJiJieRi_2022_Data::Instance(); }

// The match is exact: any value other than "B" hides the whole collection in ShowButton.
bool InCollectionGroup() { return PlayerConfiguration::Instance().Game_Collect_Test.Get() == "B"; }

void SetWidth(const Handle<Object>& fill, float width) { fill->SetSize({width, fill->Height()}); }

// Looks up only what is still empty, so FindObject can run more than once. `from` must already be
// found, since it is used at once.
template <class T>
void find(Handle<T>& field, const Handle<Object>& from, std::string_view path) {
  if (!field) field = from->Child<T>(path);
}

}  // namespace

// Runs on waking and again from SetControl, so the page can hand itself over whichever comes
// first.
void ChunJiJieRi_2022_Collect::FindObject() {
  mCollectButtonGroup = Child("CollectButtonGroup");

  // From here the order matters: most lookups start from a handle that an earlier one has filled,
  // so a parent has to stay above its children.
  find(mCollectButton_NoAnimation_Group, mCollectButtonGroup, "NoAnimation");
  find(mCollectButton_NoAnimation, mCollectButton_NoAnimation_Group,
       "Collect_NoAnimation_MyOnPoint/Collect_NoAnimation_Button");
  find(mCollectButton_Animation_Group, mCollectButtonGroup, "HaveAnimation");
  find(mCollectButton_Animation, mCollectButton_Animation_Group,
       "Collect_Animation_MyOnPoint/Collect_Animation_Button");
  find(mCollectButton_SliderBG, mCollectButtonGroup, "CollectSlider_BG");
  find(mCollectButton_SliderFG, mCollectButton_SliderBG, "CollectSlider_FG");
  find(mCollectPanel, object, "CollectPanel");
  find(mCollectPanelMaskBG, mCollectPanel, "CollectPanel_MaskBG");
  find(mCollectPanel_BGNoFill, mCollectPanelMaskBG, "CollectPanel_BGNoFill");
  find(mCollectPanelSlider_BG, mCollectPanel_BGNoFill, "CollectSlider_BG");
  find(mCollectPanelSlider_FG, mCollectPanelSlider_BG, "CollectSlider_FG");
  find(mCollectPanelSlider_FG_Text, mCollectPanelSlider_BG, "Leaf/CollectSlider_FG_Text");
  find(mPlayButton, mCollectPanel_BGNoFill, "PlayButton");
  find(mCollectPanel_BGFill, mCollectPanelMaskBG, "CollectPanel_BGFill");
  find(mLaterButton, mCollectPanel_BGFill, "ShowImage_BGLight/ShowImage/Switch_Text/LaterMyOnPoint/Later_Button");
  find(mSwitchButton, mCollectPanel_BGFill, "ShowImage_BGLight/ShowImage/Switch_Text/UseBGMyOnPoint/Use_Button");
  // The festival data decides the theme id; the 7 in the field is only its starting value.
  ThisActivityBGID = Spring().CollectBGID;

  const auto open = &ChunJiJieRi_2022_Collect::ShowCollectPanel;
  // These two get press feedback only. Their tap needs an argument, which the member pointer taken
  // by Bind cannot carry, so onClick is set separately below.
  Bind(mCollectButton_NoAnimation, nullptr, true);
  Bind(mCollectButton_Animation, nullptr, true);
  mCollectButton_NoAnimation->onClick.Set(this, [this, open] { (this->*open)(true); });
  mCollectButton_Animation->onClick.Set(this, [this, open] { (this->*open)(true); });
  mPlayButton->onClick.Set(this, [this] { ShowCollectPanel(false); });
  Bind(mLaterButton, &ChunJiJieRi_2022_Collect::Later_Click, true);
  Bind(mSwitchButton, &ChunJiJieRi_2022_Collect::Switch_Click, true);

  // The transitions are set up once, although the lookups and handlers above are gone through on
  // each call.
  if (std::exchange(transitionsMade, true)) return;
  mFadeScene.SetData(PartsOf(mCollectPanelMaskBG));
  mFadeScene.SetSpecialData({FadeScene_SpecialData(mCollectPanelMaskBG, 0, 0.2f, 0.6f)});
  for (auto [scene, content] :
       {std::pair(&mScaleScene_NoFill, mCollectPanel_BGNoFill), std::pair(&mScaleScene_Fill, mCollectPanel_BGFill)}) {
    scene->SetData(PartsOf(content));
    scene->SetNormalData({0.2f, {1.1f, 1}, {0.25f, 0.1f}});
  }
}

// The press relay is expected on the button's direct parent, which is why the paths above end in a
// MyOnPoint object and then the button. A button moved elsewhere in the prefab needs its relay
// moved with it. The image is optional, and a null `tap` leaves the click handler alone.
void ChunJiJieRi_2022_Collect::Bind(const Handle<ui::Button>& button, void (ChunJiJieRi_2022_Collect::*tap)(),
                                    bool pressFeedback) {
  if (tap) button->onClick.Set(this, [this, tap] { (this->*tap)(); });
  if (!pressFeedback) return;
  const Handle<MyOnPoint> relay = button->object->Parent()->Get<MyOnPoint>();
  const Handle<Object> target = button->object;
  const Handle<ui::Image> image = button->object->Get<ui::Image>();
  relay->enterAction = {this, [this, target, image](const PointerEvent&) { EnterBtn(target, image); }};
  relay->SetOutAction(true, true, {this, [this, target, image](const PointerEvent&) { ExitBtn(target, image); }});
}

void ChunJiJieRi_2022_Collect::SetControl(Handle<Activity_Heng_Base> page) {
  FindObject();
  mActivity_Heng_Base = page;
}

int ChunJiJieRi_2022_Collect::GetNowCollect() const {
  return GameConfiguration::Instance().GetChipsData_Count(GameConfiguration::Chip::ChunJiJieRi_Chip);
}

bool ChunJiJieRi_2022_Collect::Chip_FullAndUnLock() const {
  return Spring().NowChipFull() && !Spring().NowChipUnLock();
}

// Three states: outside the group the whole object is hidden, after the unlock only the button
// group is, and otherwise the plain or the animated button shows, depending on whether the chips
// are enough.
void ChunJiJieRi_2022_Collect::ShowButton(bool sendEvent) {
  object->SetActive(InCollectionGroup());
  if (!InCollectionGroup()) return;
  const int chips = GetNowCollect();
  const bool full = chips >= ChunJiJieRi_AllCollect;
  mCollectButtonGroup->SetActive(!Spring().NowChipUnLock());
  if (Spring().NowChipUnLock()) return;
  mCollectButton_NoAnimation_Group->SetActive(!full);
  mCollectButton_Animation_Group->SetActive(full);
  if (full && sendEvent) Analytic::CanGetChipReward_ChunJiHuoDong();
  // A full collection fills 97% of the bar, and 15 is the least width. On a bar 200 wide, 60 of
  // 120 chips give 97, while 5 chips would give about 8 and are drawn as 15. The float factor
  // comes first, so the division keeps its fraction.
  SetWidth(mCollectButton_SliderFG,
           std::max(15.0f, mCollectButton_SliderBG->Width() * 0.97f * chips / ChunJiJieRi_AllCollect));
}

void ChunJiJieRi_2022_Collect::ShowPanel_Immediately(bool isShow) { mCollectPanel->SetActive(isShow); }

void ChunJiJieRi_2022_Collect::ShowCollectPanel(bool isShow) {
  // Both open buttons go back to normal size and colour, whatever state a press left them in.
  for (const auto& button : {mCollectButton_NoAnimation, mCollectButton_Animation}) {
    ExitBtn(button->object, button->object->Get<ui::Image>());
  }
  if (isShow) {
    mCollectPanel->SetActive(true);
    ShowPanelData();
    mFadeScene.In_Scene(nullptr, 0, 0.5f);
  } else {
    ShowButton(false);
    // The panel is switched off in the fade's callback; doing it here would hide it before the
    // fade could be seen.
    mFadeScene.Out_Scene({this, [this] { mCollectPanel->SetActive(false); }}, 0, 0.5f);
  }
}

// Showing a full panel has a lasting effect: it buys the theme. The count is read once beforehand,
// so the choice of panel does not depend on what the purchase leaves.
void ChunJiJieRi_2022_Collect::ShowPanelData() {
  const int chips = GetNowCollect();
  const bool full = chips >= ChunJiJieRi_AllCollect;
  mCollectPanel_BGFill->SetActive(full);
  mCollectPanel_BGNoFill->SetActive(!full);
  if (full) {
    Analytic::GetChipReward_Enough_ChunJiHuoDong();
    Spring().BuyTheme(ThisActivityBGID, ChunJiJieRi_AllCollect);
    mScaleScene_Fill.In_Scene(nullptr, 0, 0);
    return;
  }
  mCollectPanelSlider_FG_Text->SetText(strings::Fill("{0}/{1}", chips, ChunJiJieRi_AllCollect));
  // The fill has 10 units less than its background to grow in, and is at least 40 wide. With a
  // background of 310, 60 chips give 150; 10 chips would give 25 and are drawn as 40.
  SetWidth(mCollectPanelSlider_FG,
           std::max(40.0f, (mCollectPanelSlider_BG->Width() - 10) * chips / ChunJiJieRi_AllCollect));
  Analytic::GetChipReward_NoEnough_ChunJiHuoDong();
  mScaleScene_NoFill.In_Scene(nullptr, 0, 0);
}

// Declining only closes the panel; the theme was already bought when the panel opened.
void ChunJiJieRi_2022_Collect::Later_Click() {
  ShowCollectPanel(false);
  ShowButton(false);
}

// Makes the new theme the current background. The setting holds the id as text, while the style
// record and the report take the number.
void ChunJiJieRi_2022_Collect::Switch_Click() {
  PlayerConfiguration::Instance().GameBackGroundStyleID.Set(std::to_string(ThisActivityBGID));
  GameConfiguration::Instance().UpDataStyleData_DB(ThisActivityBGID, "0", "0", "1");
  Analytic::Game_Theme(ThisActivityBGID, "event_unlock");
  ShowCollectPanel(false);
  ShowButton(false);
}

void ChunJiJieRi_2022_Collect::EnterBtn(Handle<Object> target, Handle<ui::Image> image) {
  AnimationTools::DoSale(target, 0.8f, 0.1f);
  if (image) AnimationTools::DoColor(image, select_Color, 0.1f);
  // One handle serves all the buttons, so the last wait is stopped first; otherwise waits from
  // quick presses would pile up.
  enterCoroutine.Stop();
  enterCoroutine = StartRoutine(ReleaseWhenNoTouch(target, image));
}

// A second way back to the normal look, for a press whose out action does not arrive. It looks
// every half second and waits until no finger at all is down, not just the one on this button.
Routine ChunJiJieRi_2022_Collect::ReleaseWhenNoTouch(Handle<Object> target, Handle<ui::Image> image) {
  while (Input::TouchCount() > 0) co_await Seconds(0.5);
  ExitBtn(target, image);
}

// Goes to fixed values rather than undoing a change, so the relay, the wait and ShowCollectPanel
// may each call it for the same press.
void ChunJiJieRi_2022_Collect::ExitBtn(Handle<Object> target, Handle<ui::Image> image) {
  AnimationTools::DoSale(target, 1, 0.1f);
  if (image) AnimationTools::DoColor(image, normal_Color, 0.1f);
}

}  // namespace devava
