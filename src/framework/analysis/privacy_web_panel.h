#pragma once

#include "framework/analysis/analysis_setting.h"
#include "framework/analysis/privacy_api.h"
#include "framework/core/base_panel.h"

namespace devava::zorvan {

/// The frame of a policy page: a canvas with a bar of buttons below the in-app web view.
// INTERIM: its buttons, its layout (see AnalysisSetting.json) and its entry in the component registry are missing.
class PrivacyWebPanel : public BasePanel, public IPrivacyWeb {
 public:
  /// Shows the bar of the setting's consent type.
  void Init(const PrivacySetting& setting);
  /// The height of that bar, in whole pixels of the screen.
  int ButtonBarHeight() const;

 private:
  Handle<Object> buttonBar;
};

}  // namespace devava::zorvan
