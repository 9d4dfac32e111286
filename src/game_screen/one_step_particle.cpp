/*
 * Plays the celebration as a chain in which each step starts the next: the background fades in,
 * the cheer and the confetti appear, and after a pause the cheer shrinks away. The caller's action
 * is kept until that last step. One ScaleScene serves both the way in and the way out, so its data
 * is set anew before each.
 */
#include "game_screen/one_step_particle.h"

#include "engine/anim/tween.h"
#include "engine/core/random.h"
#include "engine/ui/image.h"
#include "i18n/change_language.h"
#include "i18n/language_key.h"

namespace devava {
namespace {

constexpr std::string_view kParticles = "devava-fenqu_AfterDeal";
constexpr std::string_view kCheer = "WinText";
constexpr std::string_view kBackground = "ParticleBGPanel";

constexpr std::string_view winstring[] = {LanguageKey::Game_Finish_WinString1, LanguageKey::Game_Finish_WinString2,
                                          LanguageKey::Game_Finish_WinString3, LanguageKey::Game_Finish_WinString4,
                                          LanguageKey::Game_Finish_WinString5};

}  // namespace

void OneStepParticle::OnWake() {
  Child(kParticles)->SetActive(false);
  textScale.SetData({Child(kCheer)});
}

void OneStepParticle::ShowParticle_OneSetpPanel(Action finished) {
  finishAction = std::move(finished);
  object->SetActive(true);
  const auto background = Child<ui::Image>(kBackground);
  background->object->SetActive(true);
  // The confetti and the cheer wait until the screen is dimmed.
  tween::Fade(background, 0.66f, 0.2f).OnComplete(this, [this] { ShowParticle(); });
}

void OneStepParticle::ShowParticle() {
  StartRoutine(ShowText());
  textScale.In_Scene({this, [this] { StartRoutine(ReadyToScaleSmall()); }}, 0, 0.25f);
  Child(kParticles)->SetActive(true);
}

Routine OneStepParticle::ShowText() {
  const auto cheer = Child<ChangeLanguage>(kCheer);
  cheer->ChangeByLanguage(winstring[Random::Int(0, std::size(winstring))]);
  // The cheer is shrunk to nothing first and activated only at the end of the frame, so that it
  // never flashes at full size.
  cheer->object->SetScale(0);
  textScale.SetNormalData({0.2f, {1.1f, 1}, {0.25f, 0.1f}});
  co_await EndOfFrame();
  cheer->object->SetActive(true);
}

Routine OneStepParticle::ReadyToScaleSmall() {
  // Counted from the end of the pop-in, not from its start.
  co_await Seconds(2);
  HidePanel(true);
}

void OneStepParticle::HidePanel(bool animated) {
  if (!animated) {
    // The parts are switched off one by one as well as the panel, so that the next showing starts
    // with the background alone.
    for (const std::string_view part : {kParticles, kCheer, kBackground}) Child(part)->SetActive(false);
    object->SetActive(false);
    return;
  }
  textScale.SetNormalData({1, {0}, {0.25f}});
  textScale.Out_Scene({this,
                       [this] {
                         finishAction();
                         HidePanel(false);
                       }},
                      0, 0.35f);
}

}  // namespace devava
