#pragma once

#include "framework/analysis/analysis_setting.h"
#include "framework/analysis/privacy_api.h"
#include "framework/core/base_panel.h"

namespace devava::zorvan {

/// The frame of a policy page: a canvas with a bar of buttons below the in-app web view. Each button closes the page,
/// leaves the panel and raises its event.
class PrivacyWebPanel : public BasePanel, public IPrivacyWeb {
 public:
  /// Shows the bar of the setting's consent type, and wires the buttons that the layout has.
  void Init(const PrivacySetting& setting);
  /// The height of that bar, in whole pixels of the screen; 0 when the layout lacks it.
  int ButtonBarHeight() const;

 private:
  /// Logs a bar that the layout lacks.
  void Wire(Handle<Object> bar, std::string_view buttonName, const Event<>& event);

  Handle<Object> buttonBar;
};

}  // namespace devava::zorvan
