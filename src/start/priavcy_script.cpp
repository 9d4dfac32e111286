/*
 * Runs the consent dialog: its layout reaches the click operations by the names registered in
 * Describe, and the two page links go through a privacy service looked up at each click. A second
 * component sizes the box when it starts.
 */
#include "start/priavcy_script.h"

#include <fmt/format.h>

#include "analytics/analytic.h"
#include "config/player_configuration.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "framework/analysis/privacy_api.h"
#include "framework/core/a.h"

namespace devava {
namespace {

void OpenPage(zorvan::PrivacyAgreementType page) {
  auto* privacy = zorvan::A::Resolve<zorvan::IPrivacy>();
  if (!privacy) {
    logging::Warning("PriavcyScript: there is no privacy service to open the page");
    return;
  }
  privacy->OpenPrivacyWeb(page);
}

}  // namespace

void PriavcyScript::ClickAccept() {
  PlayerConfiguration::Instance().PrivacyIsConfirm.Set(1);
  Analytic::AgreePrivacy();
  // Comes last, after the consent is stored and reported, since it takes this component's own
  // object away.
  object->Destroy();
}

void PriavcyScript::ClickPrivacyPolicy() { OpenPage(zorvan::PrivacyAgreementType::PrivacyPolicy); }

void PriavcyScript::ClickTermsOfService() { OpenPage(zorvan::PrivacyAgreementType::TermsOfService); }

void PriavcyScript::Describe(Properties& properties) {
  properties.AddAction("ClickAccept", [this] { ClickAccept(); });
  properties.AddAction("ClickPrivacyPolicy", [this] { ClickPrivacyPolicy(); });
  properties.AddAction("ClickTermsOfService", [this] { ClickTermsOfService(); });
}

void Adapt_Privact::Describe(Properties& properties) {
  properties.Add("dialog", Dialog);
  properties.Add("text", Text);
}

void Adapt_Privact::OnStart() {
  // The parts are checked separately, so a layout that lacks both gets two messages; no height is
  // set then.
  if (!Dialog || !Text) {
    if (!Dialog) logging::Fault(fmt::format("{}: no dialog box, its \"dialog\" part is missing", Where()));
    if (!Text) logging::Fault(fmt::format("{}: no Text of the dialog, its \"text\" part is missing", Where()));
    return;
  }
  // A text 300 high gives a box of 300 + 510 = 810.
  Dialog->SetHeight(Text->PreferredHeight() + kFrameHeight);
}

}  // namespace devava
