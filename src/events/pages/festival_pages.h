#pragma once

#include <string_view>

#include "events/core/activity_base.h"
#include "events/core/activity_data_manger.h"

namespace devava {

namespace ui {
class Text;
}

/// What every festival page does: it names its festival, shows and hides itself, goes back through its host, keeps the
/// coin pill up to date, reports its page view, and lists the festival's stages with the player's progress in them.
/// Its layout has "Header/BackButton", "Header/CoinPill/Count" and "Card/Stages", whose rows come from
/// "Prefabs/Activity/StageRow".
template <class Base>
class FestivalPage : public Base {
 public:
  void ShowThisPanel(bool isOpen, bool sendEvent) override { Show(isOpen, sendEvent); }
  void ShowThisPanel(bool isOpen, const std::string& /*whichCategorys*/, bool sendEvent) override {
    Show(isOpen, sendEvent);
  }
  void RefreshCoin(int coins) override;
  void Send_PV_Event() override;

 protected:
  explicit FestivalPage(Activity_type festival) : festival(festival) {}
  void OnWake() override;
  /// Fills the list of stages.
  void ShowStages();

  const Activity_type festival;

 private:
  void Show(bool isOpen, bool sendEvent);

  Handle<ui::Text> coinCount;
  Handle<Object> stages;
};

class WanShengJie_2021_Activity : public FestivalPage<Activity_Base> {
 public:
  WanShengJie_2021_Activity() : FestivalPage(Activity_type::ActivityName_WanShengJie_2021) {}
};

class ShengDanJie_Shu_2021_Activity : public FestivalPage<Activity_Base> {
 public:
  ShengDanJie_Shu_2021_Activity() : FestivalPage(Activity_type::ActivityName_ShengDanJie_2021) {}
};

}  // namespace devava
