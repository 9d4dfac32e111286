#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "model/bg_style_data.h"
#include "store/stored_rows.h"

namespace devava {

class SettingGame;

/// One theme's tile in the in-game settings panel. A locked theme is guarded only by the ad button that covers it.
class OneSettingBG : public Component {
 public:
  /// `row` is the style's stored row; the tile does not read it again.
  void SetmBGStyleData(BGStyleDataPtr style, BGStyleData_DB row);
  void SetmControl(Handle<SettingGame> panel);
  const BGStyleDataPtr& GetBGStyleData() const { return mBGStyleData; }

  /// The frame that marks the chosen theme.
  void ShowEdge(bool show) { Child("EdgeImage")->SetActive(show); }

 protected:
  void OnWake() override;

 private:
  void ShowReadPoint(bool show) { Child("RedPoint")->SetActive(show); }
  void ShowAD_Button(bool show) { mADButton->object->SetActive(show); }
  void SetADLoading(bool loading);
  void ChangeButton();
  void ShowAD();
  void ShowAD_Succeed();
  void ShowAD_Faild();

  BGStyleDataPtr mBGStyleData;
  BGStyleData_DB mBGStyleData_DB;
  Handle<ui::Button> mADButton;
  Handle<SettingGame> mControl;
};

}  // namespace devava
