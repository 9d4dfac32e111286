#include "framework/analysis/privacy_web_panel.h"

#include "engine/ui/canvas.h"

namespace devava::zorvan {

void PrivacyWebPanel::Init(const PrivacySetting& setting) {
  const auto defaultAgree = Child("DefaultAgreeButtonContainer");
  const auto agreeOrRefuse = Child("AgreeOrRefuseButtonContainer");
  buttonBar = setting.PrivacyType == PrivacyType::DefaultAgree ? defaultAgree : agreeOrRefuse;
  defaultAgree->SetActive(buttonBar == defaultAgree);
  agreeOrRefuse->SetActive(buttonBar == agreeOrRefuse);
}

int PrivacyWebPanel::ButtonBarHeight() const {
  return static_cast<int>(Child<ui::Canvas>("")->ScaleFactor() * buttonBar->Height());
}

}  // namespace devava::zorvan
