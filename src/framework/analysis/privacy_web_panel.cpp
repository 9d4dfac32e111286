#include "framework/analysis/privacy_web_panel.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "framework/core/web_util.h"

namespace devava::zorvan {

void PrivacyWebPanel::Init(const PrivacySetting& setting) {
  const auto defaultAgree = Child("DefaultAgreeButtonContainer");
  const auto agreeOrRefuse = Child("AgreeOrRefuseButtonContainer");
  buttonBar = setting.PrivacyType == PrivacyType::DefaultAgree ? defaultAgree : agreeOrRefuse;
  defaultAgree->SetActive(buttonBar == defaultAgree);
  agreeOrRefuse->SetActive(buttonBar == agreeOrRefuse);
  Wire(buttonBar, "CloseButton", OnCloseEvent);
  Wire(agreeOrRefuse, "AgreeButton", OnAgreeEvent);
  Wire(agreeOrRefuse, "RefuseButton", OnRefuseEvent);
}

void PrivacyWebPanel::Wire(Handle<Object> bar, std::string_view buttonName, const Event<>& event) {
  const auto button = bar->FindChild<ui::Button>(buttonName);
  if (!button) return;
  button->onClick.Set(this, [this, &event] {
    WebUtil::Close();
    Exit();
    event.Raise();
  });
}

int PrivacyWebPanel::ButtonBarHeight() const {
  return static_cast<int>(Child<ui::Canvas>("")->ScaleFactor() * buttonBar->Height());
}

}  // namespace devava::zorvan
