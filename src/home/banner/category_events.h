#pragma once

#include <string>
#include <string_view>

#include "catalogue/records/categorys.h"
#include "home/banner/banner_item.h"

namespace devava {

namespace ui {
class Text;
}

/// A card that opens a category in the categories tab. It waits until the catalogue knows the category, then shows
/// its cover with its name and size, or the banner's own picture, and is ready once that is on screen. The kinds
/// differ only in the row of their `Kind`.
class CategoryBannerCard : public BannerItem {
 public:
  struct Kind {
    /// Names its requests in the log.
    std::string_view label;
    /// A random pause of up to a second before the first look.
    bool waitsFirst = true;
    /// Whether the waits for the category have a random second on top.
    bool jitters = true;
    /// The category's name, localised or as the catalogue gives it, over its count of puzzles in the language in use.
    enum class Texts { None, Localised, Plain } texts = Texts::Localised;
    /// Shows the banner's own picture instead of the category's cover.
    bool showsBanner = false;
    bool reloadsAtDayChange = true;
  };

  void SetEventData(std::optional<int> categoryId) override;
  void DayChangeReSet() override;
  void RefreshTimeCount() override;
  void OnClick() override { EnterFreePanel(true); }
  /// Opens the category in the categories tab; leaving it comes back to the feed.
  void EnterFreePanel(bool fromUser);

  Handle<ui::RawImage> mPhoto;
  Handle<ui::RawImage> mPhoto_BG;
  Handle<ui::Text> mName_txt;
  Handle<ui::Text> mPieces_txt;
  int mCategorysNetID = -1;
  /// Null until the catalogue has it.
  CategorysPtr mCategorys;
  int mGetNetCount = 0;

 protected:
  explicit CategoryBannerCard(const Kind& kind) : kind(kind) {}

  void FindObject() override;
  void OnEnable() override { RefreshTimeCount(); }

 private:
  Routine GetCategorys();
  Routine GetBannerPicture();
  void ShowTexts();
  void ShowPhoto();
  void ShowBannerImage();

  Kind kind;
};

/// A free category, with its cover, localised name and number of puzzles.
class FreePhoto_Event : public CategoryBannerCard {
 public:
  FreePhoto_Event() : CategoryBannerCard({.label = "FreePhoto_Event"}) {}
};

/// The mystery category, shown by the banner's own picture.
class MyStery_Event : public CategoryBannerCard {
 public:
  MyStery_Event() : CategoryBannerCard({.label = "MyStery_Event", .texts = Kind::Texts::None, .showsBanner = true}) {}
};

/// A priced category, with its name as the catalogue gives it; no banner asks for it yet.
class CoinPhoto_Event : public CategoryBannerCard {
 public:
  CoinPhoto_Event()
      : CategoryBannerCard({.label = "CoinPhoto_Event",
                            .waitsFirst = false,
                            .jitters = false,
                            .texts = Kind::Texts::Plain,
                            .reloadsAtDayChange = false}) {}
};

}  // namespace devava
