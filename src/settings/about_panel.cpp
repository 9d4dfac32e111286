/*
 * Runs the about page: its buttons open the two policy pages or slide the panel away, and a burst
 * of pointer presses brings up the test panel.
 */
#include "settings/about_panel.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "framework/analysis/privacy_api.h"
#include "framework/core/a.h"
#include "settings/developer/test_panel.h"

namespace devava {
namespace {

using zorvan::PrivacyAgreementType;

void OpenPolicy(PrivacyAgreementType type) {
  // Without a privacy service the click does nothing.
  if (auto* privacy = zorvan::A::Resolve<zorvan::IPrivacy>()) privacy->OpenPrivacyWeb(type);
}

}  // namespace

void AboutPanel::OnWake() {
  sliderScene.SetPanel(object);
  Child<ui::Button>("Doc/Line/PrivacyPolicy")->onClick.Add(this, [] {
    OpenPolicy(PrivacyAgreementType::PrivacyPolicy);
  });
  Child<ui::Button>("Doc/Line/TermsOfService")->onClick.Add(this, [] {
    OpenPolicy(PrivacyAgreementType::TermsOfService);
  });
  Child<ui::Button>("BackButton")->onClick.Add(this, [this] { BackHome(); });
  mTestPanel = Child<TestPanel>("TestPanel");
  mTestPanel->Close();
}

void AboutPanel::BackHome() {
  sliderScene.CancelOut();
  // The object is switched off in the callback rather than at once, because an inactive panel
  // could not be seen sliding out.
  sliderScene.Out_Scene({this, [this] { object->SetActive(false); }});
}

// Presses are counted in fixed windows of kWindowSeconds, so those on either side of a restart do
// not add up. The test for equality shows the panel once per window, however many presses follow.
void AboutPanel::OnUpdate() {
  testTimer -= Time::Delta();
  if (testTimer <= 0) {
    testTimer = kWindowSeconds;
    inputCount = 0;
  }
  if (Input::PointerPressed() && ++inputCount == kSecretPresses) mTestPanel->ShowTestPanel();
}

}  // namespace devava
