#pragma once

#include <optional>
#include <string>
#include <vector>

#include "events/core/activity_base.h"
#include "home/home_tab.h"
#include "model/activity_data_manger.h"
#include "ui_kit/slider_scene.h"

namespace devava {

/// Home page 400: the host of the festival pages, on the home scene's "ActivityPanel". It draws and blocks nothing of
/// its own. It makes a festival's page from its template the first time that the page is asked for, keeps it for the
/// rest of the scene, and slides in and out as a whole.
class Activity_Panel : public HomeTab {
 public:
  void FindObject() override;
  void Send_PV_Event() override;
  void OpenTab(const ShowRightHomeData& request) override;
  void CloseTab() override;
  void FillReturnPoint(FromJumpSceneData& point) override;
  void SetCreateCount(std::optional<float> willShowPos) override;
  void RefreshCoin(int coins) override;

  /// `whichCateor_Two` names the festival's page; `whichCateor_Three` is the group handed to it. Either may be empty.
  void ShowThisPanel(bool isOpen, const std::string& whichCateor_Two, const std::string& whichCateor_Three,
                     bool sendEvent);
  void CreateWanShengJie_2021(bool isShow, bool sengAna);
  void CreateShengDanJie_2021(bool isShow, const std::string& whichCateor_Three, bool sengAna);
  void CreateQingRenJie_2022(bool isShow, const std::string& whichCateor_Three, bool sengAna);
  void CreateChunJiJieRi_2022(bool isShow, const std::string& whichCateor_Three, bool sengAna);
  void NoAnimationInScene();
  void InScene();
  /// The pages' back buttons.
  void Back() { ClosePanel(); }
  void ClosePanel();
  /// Of the first visible page; 0 when none is.
  float GetFirstItemIndex() const;
  /// The first visible page.
  Handle<Activity_Base> VisiblePage() const;

  std::vector<Handle<Activity_Base>> mActivity_List;
  SliderScene sliderScene;
  bool mNowNoAnimation = false;

 private:
  /// Makes the festival's page, binds it and, with `isShow`, opens it. A missing template is logged and skipped.
  void Create(Activity_type festival, bool isShow, const std::string& whichCateor_Three, bool sendEvent);
  static void Show(Activity_Base& page, bool isOpen, const std::string& whichCateor_Three, bool sendEvent);

  bool slidSetUp = false;
  /// While the host slides out, it hides at the end.
  bool leaving = false;
};

}  // namespace devava
