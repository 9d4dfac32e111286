/*
 * Shows the button bar that fits the consent type, wires its buttons and measures the bar in
 * screen pixels. Init must run first, as it chooses the bar that ButtonBarHeight measures.
 */
#include "framework/analysis/privacy_web_panel.h"

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "framework/core/web_util.h"

namespace devava::zorvan {

void PrivacyWebPanel::Init(const PrivacySetting& setting) {
  const Handle<Object> defaultAgree = Child("DefaultAgreeButtonContainer");
  const Handle<Object> agreeOrRefuse = Child("AgreeOrRefuseButtonContainer");
  buttonBar = setting.PrivacyType == PrivacyType::DefaultAgree ? defaultAgree : agreeOrRefuse;
  for (const auto& bar : {defaultAgree, agreeOrRefuse}) bar->SetActive(bar == buttonBar);
  Wire(buttonBar, "CloseButton", OnCloseEvent);
  Wire(agreeOrRefuse, "AgreeButton", OnAgreeEvent);
  Wire(agreeOrRefuse, "RefuseButton", OnRefuseEvent);
}

void PrivacyWebPanel::Wire(Handle<Object> bar, std::string_view buttonName, const Event<>& event) {
  // The handler keeps a reference to the event, which must therefore live as long as the button's
  // handler. Raising comes last, so listeners find the page closed and the panel left.
  bar->Child<ui::Button>(buttonName)->onClick.Set(this, [this, &event] {
    WebUtil::Close();
    Exit();
    event.Raise();
  });
}

int PrivacyWebPanel::ButtonBarHeight() const {
  if (!buttonBar) return 0;
  // Layout units times the canvas scale, with the fraction dropped: 101 units at 1.25 give 126.
  return static_cast<int>(Child<ui::Canvas>("")->ScaleFactor() * buttonBar->Height());
}

}  // namespace devava::zorvan
