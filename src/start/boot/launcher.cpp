/*
 * Holds the start scene until both puzzle loads have reported back and consent is stored, then
 * jumps to Home. Launch starts the loads and shows the privacy panel if consent is missing. The
 * callbacks only raise flags, which OnUpdate polls, so loads and consent may finish in any order.
 */
#include "start/boot/launcher.h"

#include "analytics/analytic.h"
#include "app/debug_my.h"
#include "app/scene_utils.h"
#include "config/player_configuration.h"
#include "engine/scene/layout.h"
#include "framework/analysis/privacy_api.h"
#include "framework/core/a.h"
#include "i18n/device_language.h"
#include "i18n/mulit_language_manager_text.h"
#include "model/game_configuration.h"

namespace devava {
namespace {

// Reads the setting at each call, so consent given while the panel is open is noticed by a later
// OnUpdate.
bool HasConsent() { return PlayerConfiguration::Instance().PrivacyIsConfirm.Get() == 1; }

/// The policy pages read in the language of the texts, and in English while the texts show their default wording.
std::string PolicyPageLanguage() {
  const MulitLanguageManagerText& languages = MulitLanguageManagerText::Instance();
  return languages.NoUseMulitLanguage ? "" : std::string(LanguageTag(languages.CurrentLanguage()));
}

}  // namespace

void Launcher::Launch() {
  GameConfiguration& model = GameConfiguration::Instance();
  SceneUtils::NotAllowSceneActive();
  StartRoutine(model.GetBuildingPuzzleInfo({this, [this] { overBuildingPuzzleInfo(); }}));
  StartRoutine(model.GetFinishPuzzleInfo({this, [this] { AlreadyFinishPuzzleInfo = true; }}));
  model.GetUnLockData();
  if (auto* privacy = zorvan::A::Resolve<zorvan::IPrivacy>()) privacy->SetPageLanguage(PolicyPageLanguage);
  WillShowPrivacy();
}

void Launcher::WillShowPrivacy() {
  // The flag is raised only when consent is missing, and it keeps a repeated call from opening a
  // second panel.
  if (HasConsent() || std::exchange(privacyShown, true)) return;
  Instantiate("Prefabs/HomeScene/PrivacyScene", InScene("Panel"));
  Analytic::PrivacyPv();
}

void Launcher::overBuildingPuzzleInfo() {
  using Start = FromJumpSceneData;
  const bool hasSavedGame = !GameConfiguration::Instance().buildingPuzzleInfo.empty();
  SceneUtils::SetFromJumpSceneData(hasSavedGame ? Start{Start::MyPuzzlesPanel, Start::InProgres}
                                                : Start{Start::GalleryPanel});
  // Raised last, because OnUpdate may jump once it is set and the destination must be stored by
  // then.
  AlreadyBuildingPuzzle = true;
}

bool Launcher::IsCanInGame() const {
  return AlreadyBuildingPuzzle && AlreadyFinishPuzzleInfo && HasConsent() && !AlreadyJump;
}

void Launcher::OnUpdate() {
  if (!IsCanInGame()) return;
  // Set before the jump, so that later updates do not start another one.
  AlreadyJump = true;
  DeBug_My::Log("SceneUtils.AllowSceneActive   AlreadyGetReadyItem0 ReadyItem:8");
  SceneUtils::AllowSceneActive();
  SceneUtils::JumpSceneAync(SceneUtils::Home);
}

}  // namespace devava
