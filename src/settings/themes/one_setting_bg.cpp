#include "settings/themes/one_setting_bg.h"

#include <algorithm>

#include "config/player_configuration.h"
#include "engine/render/screen.h"
#include "engine/scene/layout.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raw_image.h"
#include "i18n/language_key.h"
#include "i18n/mulit_language_manager_text.h"
#include "model/game_configuration.h"
#include "rewards/coins/notice.h"
#include "services/ad_manager.h"
#include "settings/setting_game.h"
#include "settings/themes/bg_theme.h"

namespace devava {
namespace {

/// Between the settings box and the toast under it, in the design's units.
constexpr float kToastGap = 24;

/// All tiles share the canvas's one toast. It stands under the box of tiles that `tile` lies in, so as to hide none
/// of them, and above the tray. Where the box reaches down to the tray, as on a short screen, it stands over the top
/// bar instead, which the box hangs from.
void ShowToast(std::string text, const Handle<Object>& tile) {
  const Handle<Object> canvas = InScene("Canvas");
  // The first toast of the canvas is made here.
  Handle<AuToFade> toast = canvas->FindChild<AuToFade>("Toast");
  if (!toast) toast = Instantiate<AuToFade>("Prefabs/Toast/Toast", canvas);
  ShowNotice(toast, std::move(text), 2, 0.5f);
  toast->object->SetAnchoredPosition(Vec2(0, ui::ScreenFit::Current().size.y / 3));
  Handle<Object> box = tile;
  while (box && box->Name() != "GameSettingImage") box = box->Parent();
  if (!box) return;
  const float scale = canvas->Get<ui::Canvas>()->ScaleFactor();
  const Rect shown = toast->object->WorldBounds();
  const float below = box->WorldBounds().min.y - kToastGap * scale - shown.max.y;
  float lift = std::max(below, -shown.min.y);
  const Handle<Object> room = InScene("BoardRoom");
  if (shown.min.y + lift < room->WorldBounds().min.y + kToastGap * scale) {
    lift = InScene("ButtonPanel")->WorldBounds().Centre().y - shown.Centre().y;
  }
  toast->object->SetPosition(toast->object->Position() + Vec2(0, lift));
}

}  // namespace

void OneSettingBG::OnWake() {
  Child<ui::Button>(".")->onClick.Add(this, [this] { ChangeButton(); });
  mADButton = Child<ui::Button>("ADButton");
  mADButton->onClick.Add(this, [this] { ShowAD(); });
}

void OneSettingBG::SetmControl(Handle<SettingGame> panel) { mControl = panel; }

void OneSettingBG::SetmBGStyleData(BGStyleDataPtr style, BGStyleData_DB row) {
  mBGStyleData = std::move(style);
  mBGStyleData_DB = std::move(row);
  if (mBGStyleData->SettingTexture) Child<ui::RawImage>(".")->texture = mBGStyleData->SettingTexture;
  object->SetName(std::to_string(mBGStyleData->StyleID));

  // The layout shows a locked tile, and so does a theme whose row or test group says nothing clear. Test group "B"
  // asks for an ad; group "A" gets every theme without one.
  const std::string& needAD = mBGStyleData_DB.NeedAD;
  const std::string& group = PlayerConfiguration::Instance().Game_BG_Test.Get();
  if (needAD == "1" && group == "B") {
    ShowAD_Button(true);
    ShowReadPoint(false);
  } else if (needAD == "0" || (needAD == "1" && group == "A")) {
    ShowAD_Button(false);
    ShowReadPoint(mBGStyleData_DB.NeedReadPoint == "1");
  }
}

void OneSettingBG::ChangeButton() {
  if (mBGStyleData_DB.NeedReadPoint == "1") {
    GameConfiguration::Instance().UpDataStyleData_DB(mBGStyleData->StyleID, "0", "0", "1");
    ShowReadPoint(false);
  }
  mControl->ThemeButton(mBGStyleData->StyleID);
}

void OneSettingBG::SetADLoading(bool loading) {
  mADButton->interactable = !loading;
  mADButton->Child("ADGroup")->SetActive(!loading);
  mADButton->Child("LoadingGroup")->SetActive(loading);
}

void OneSettingBG::ShowAD() {
  SetADLoading(true);
  mControl->ReadyShowAD();
  ADManager::ShowReward("gamebg_unlock", {this, [this](bool succeed, ADManager::FailReason) {
                                            mControl->EndShowAD();
                                            succeed ? ShowAD_Succeed() : ShowAD_Faild();
                                          }});
}

void OneSettingBG::ShowAD_Succeed() {
  BGTheme::Instance().UnLockTheme(mBGStyleData->StyleID, 0, true);
  ChangeButton();
  ShowAD_Button(false);
  ShowToast(Localised("BackGround_UnLock", "Unlock Successfully!"), object);
}

void OneSettingBG::ShowAD_Faild() {
  ShowToast(Localised(LanguageKey::Game_Rreward_NetError_AD, "Network error. Please try later."), object);
  SetADLoading(false);
}

}  // namespace devava
