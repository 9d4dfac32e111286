#include "framework/analysis/privacy_web_panel.h"

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "framework/core/web_util.h"

namespace devava::zorvan {

void PrivacyWebPanel::Init(const PrivacySetting& setting) {
  const auto defaultAgree = FindBar("DefaultAgreeButtonContainer");
  const auto agreeOrRefuse = FindBar("AgreeOrRefuseButtonContainer");
  buttonBar = setting.PrivacyType == PrivacyType::DefaultAgree ? defaultAgree : agreeOrRefuse;
  // Without the bar of its type the player could neither agree nor close the page.
  if (!buttonBar &&
      (setting.PrivacyType == PrivacyType::DefaultAgree || setting.PrivacyType == PrivacyType::AgreeOrRefused)) {
    logging::Fault(fmt::format("PrivacyWebPanel: {} has no button bar of its type", Where()));
  }
  for (const auto& bar : {defaultAgree, agreeOrRefuse}) {
    if (bar) bar->SetActive(bar == buttonBar);
  }
  Wire(buttonBar, "CloseButton", OnCloseEvent);
  Wire(agreeOrRefuse, "AgreeButton", OnAgreeEvent);
  Wire(agreeOrRefuse, "RefuseButton", OnRefuseEvent);
}

Handle<Object> PrivacyWebPanel::FindBar(std::string_view name) const {
  const auto bar = FindChild<Object>(name);
  if (!bar) AnalysisLogger::Instance().Log(fmt::format("PrivacyWebPanel has no {}", name), LogLevel::Warn);
  return bar;
}

void PrivacyWebPanel::Wire(Handle<Object> bar, std::string_view buttonName, const Event<>& event) {
  // A panel may do without a bar of the other type, but a bar without its button is a missing part.
  if (!bar) return;
  bar->Child<ui::Button>(buttonName)->onClick.Set(this, [this, &event] {
    WebUtil::Close();
    Exit();
    event.Raise();
  });
}

int PrivacyWebPanel::ButtonBarHeight() const {
  if (!buttonBar) return 0;
  return static_cast<int>(Child<ui::Canvas>("")->ScaleFactor() * buttonBar->Height());
}

}  // namespace devava::zorvan
