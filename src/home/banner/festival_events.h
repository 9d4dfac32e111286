#pragma once

#include <optional>
#include <string_view>

#include "engine/core/date_time.h"
#include "home/banner/banner_item.h"
#include "model/activity_data_manger.h"

namespace devava {

namespace ui {
class Text;
}

/// The card of an open festival: its picture with a small label, "EVENT" while the festival runs and the time left
/// near its end. A tap opens the festival's page. The four festivals differ only in the row of their `Kind`. The
/// label's dates and its countdown fall in the year of today's date.
class FestivalBannerCard : public BannerItem {
 public:
  struct Day {
    int month = 0;
    int first = 0;
    int last = 0;
    bool Contains(DateTime time) const { return time.Month() == month && time.Day() >= first && time.Day() <= last; }
  };
  struct Kind {
    /// Names its picture requests in the log.
    std::string_view label;
    Activity_type festival;
    Day event;
    Day ending;
    /// The month of the 1st at whose midnight the festival ends; none shows the fixed "ENDING".
    std::optional<int> endsOnFirstOf;
    /// Loads the banner's small picture before it is ready, instead of showing the picture of its layout.
    bool needReadNetImage = false;
  };

  void SetEventData(std::optional<int> value) override;
  void DayChangeReSet() override { GetNowCanShow(); }
  void ShowPanel() override { RefreshTimeCount(); }
  void RefreshTimeCount() override;
  void OnClick() override { PlayGame(); }

  void GetNowCanShow();
  void SetText_Event();
  void SetText_Ending();
  void SendAnalytic();
  void EnterActivityPanel(bool fromUser);
  void PlayGame();
  /// The label for that moment; none outside the festival's label dates.
  std::optional<std::string> LabelAt(DateTime now) const;
  /// The countdown to the festival's end, or "ENDING".
  std::string EndingLabel(DateTime now) const;

  Handle<ui::Text> EndingText;
  Handle<ui::RawImage> mImage_BG;
  /// The layout may set it; otherwise the card's default.
  bool mNeedReadNetImage = false;

  const Kind& GetKind() const { return kind; }

 protected:
  explicit FestivalBannerCard(const Kind& kind) : mNeedReadNetImage(kind.needReadNetImage), kind(kind) {}

  void Describe(Properties& properties) override;
  void FindObject() override;

 private:
  Routine GetPhotoImage();
  void ShowBannerImage();
  void SetLabel(const std::optional<std::string>& text);

  Kind kind;
};

class ChunJiJieRi_2022_Event : public FestivalBannerCard {
 public:
  ChunJiJieRi_2022_Event()
      : FestivalBannerCard({.label = "ChunJiJieRi_2022_Event",
                            .festival = Activity_type::ActivityName_ChunJiJieRi_2022,
                            .event = {3, 11, 23},
                            .ending = {3, 24, 31},
                            .endsOnFirstOf = 4}) {}
};

class QingRenJie_2022_Event : public FestivalBannerCard {
 public:
  QingRenJie_2022_Event()
      : FestivalBannerCard({.label = "QingRenJie_2022_Event",
                            .festival = Activity_type::ActivityName_QingRenJie_2022,
                            .event = {2, 1, 20},
                            .ending = {2, 21, 28},
                            .endsOnFirstOf = 3}) {}
};

class ShengDanJie_2021_Event : public FestivalBannerCard {
 public:
  ShengDanJie_2021_Event()
      : FestivalBannerCard({.label = "ShengDanJie_2021_Event",
                            .festival = Activity_type::ActivityName_ShengDanJie_2021,
                            .event = {12, 10, 25},
                            .ending = {12, 26, 31},
                            .endsOnFirstOf = 1,
                            .needReadNetImage = true}) {}
};

class WanShengJie_2021_Event : public FestivalBannerCard {
 public:
  WanShengJie_2021_Event()
      : FestivalBannerCard({.label = "WanShengJie_2021_Event",
                            .festival = Activity_type::ActivityName_WanShengJie_2021,
                            .event = {10, 20, 31},
                            .ending = {11, 1, 7},
                            .needReadNetImage = true}) {}
};

}  // namespace devava
