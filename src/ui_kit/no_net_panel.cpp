/*
 * Switches an overlay between loading, offline and hidden, and runs the screen's retry action
 * after a fixed wait. `SetData` opens a round and stores the action; the button, or `SetData`
 * itself, starts the wait. The finished mark ends the round and keeps `AutoShow` from bringing the
 * overlay back, though `ForceShow` ignores it.
 */
#include "ui_kit/no_net_panel.h"

#include "app/coroutine_manger.h"
#include "app/debug_my.h"
#include "engine/storage/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "i18n/mulit_language_manager_text.h"

namespace devava {
namespace {

constexpr char kBusySprite[] = "UITexture/Home/All/Gray_Kuang500_100";
constexpr char kIdleSprite[] = "UITexture/Home/All/Blue_Kuang500_100";

}  // namespace

void NoNetPanel::FindParts() {
  // The button is found last, so its handle tells that all parts are bound. Without this check,
  // each call would add another click listener and one press would retry several times.
  if (ReTry_btn) return;
  NoData = Child("NoData");
  HaveData = Child("HaveData");
  ContentText = NoData->Child<ui::Text>("Image/Text");
  ReTry_btn = NoData->Child<ui::Button>("NoNet_Button");
  ReTry_btn->onClick.Add(this, [this] { Retry(); });
}

void NoNetPanel::SetData(bool doAction, Action call, bool isHaveData) {
  FindParts();
  CallFunc = std::move(call);
  IsFinish = false;
  mIsHaveData = isHaveData;
  if (doAction) Retry();
}

void NoNetPanel::AutoShow(bool haveData, bool haveNet) {
  ShowParts(haveData && haveNet, !haveData);
  if (!haveData) {
    ContentText->SetText(haveNet ? Localised(LanguageKey::Home_NotNet_Retry_Loading, "Loading......")
                                 : Localised(LanguageKey::Home_NotNet_Retry_Content, "Please check your internet."));
    NoData->Child("Image/Offline")->SetActive(!haveNet);
    NoData->Child("Image/Loading")->SetActive(haveNet);
    ReTry_btn->object->SetActive(!haveNet);
    if (!haveNet) SetBusy(true);
  }
  // Data without a connection needs no overlay: `haveData` true and `haveNet` false give false
  // here, even in an unfinished round.
  object->SetActive(!IsFinish && (haveNet || !haveData));
}

void NoNetPanel::ForceShow(bool haveData, bool noData) {
  ShowParts(haveData, noData);
  if (haveData) SetBusy(false);
  object->SetActive(true);
}

void NoNetPanel::GetDataOver() {
  IsFinish = true;
  DeBug_My::Log("{} NoNetPanel GetDataOver:AlreadyDestroy {}", object->Name(), "False");
  object->SetActive(false);
}

void NoNetPanel::GetData_NoNet(bool haveData) {
  if (!haveData) return;
  ShowParts(false, false);
  object->SetActive(false);
  IsFinish = true;
}

void NoNetPanel::Retry() {
  ShowWhat(true);
  // Stopping the earlier wait makes several quick presses end in one call, counted from the last
  // press.
  wait.Stop();
  wait = CoroutineManger::Start(this, WaitSecend());
}

Routine NoNetPanel::WaitSecend() {
  co_await Seconds(kRetrySeconds);
  // The button goes idle before the call, so that a state which the call shows at once is not
  // overwritten.
  ShowWhat(false);
  CallFunc();
}

void NoNetPanel::ShowWhat(bool isRetry) {
  ShowParts(mIsHaveData, !mIsHaveData);
  if (mIsHaveData) return;
  SetBusy(isRetry);
  ReTry_btn->object->SetActive(true);
}

void NoNetPanel::ShowParts(bool haveData, bool noData) {
  FindParts();
  HaveData->SetActive(haveData);
  NoData->SetActive(noData);
}

// Busy or not, the button takes presses: a press restarts the wait.
void NoNetPanel::SetBusy(bool busy) {
  ReTry_btn->interactable = true;
  ReTry_btn->Get<ui::Image>()->sprite = resources::LoadSprite(busy ? kBusySprite : kIdleSprite);
  ReTry_btn->Child("animation")->SetActive(busy);
  ReTry_btn->Child("Text")->SetActive(!busy);
}

}  // namespace devava
