#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "catalogue/records/banner_data.h"
#include "engine/scene/component.h"
#include "ui_kit/idle_pool.h"

namespace devava {

class BannerIndexButton;
class BannerItem;
class GalleryPanel;
class MyScrollLoop;

/// The banner strip at the top of the home feed, on "GalleryScrollView/Content/Banner". It makes one card for each
/// showable record of the banner group, and puts a card on the pager ("BannerContent") once the card says its picture
/// is on screen, in the records' order, with a dot for each ("BannerIndexButton"). "BannerLoading", beside the feed's
/// list, shows until the first card is placed, while the network is on. Cards and dots that leave are kept for reuse.
class BannerControl : public Component {
 public:
  /// Asks for the banner group, and makes the cards again, whatever the answer.
  void SetData(Handle<GalleryPanel> panel);
  /// No card is on the pager.
  bool NeedHide() const;
  /// Hides the strip, and gives its room back to the feed.
  void HideAll();
  /// Shows the loading indicator while cards are awaited and the network is on: offline no picture comes. The feed
  /// asks every frame, as the strip may be hidden.
  void ShowLoading();
  /// Restarts the cards' waits.
  void ReSetTimeCount();
  /// Lays out the placed cards and their dots again, or hides the strip when there are none.
  void ShowItem();
  void SetPadding(bool haveBanner);

  Handle<BannerIndexButton> GetOneEventButton();
  void In_Factory(Handle<BannerIndexButton> dot);
  void BannerItemIn_Factory(Handle<BannerItem> card);
  /// An idle card made from that template, taken out of the idle ones; null when there is none.
  Handle<BannerItem> GetOneBannerItem(std::string_view templatePath);
  void SelectOne(int index);
  void SelectOne(Handle<BannerIndexButton> dot);

  /// The cards made for the records, placed or not.
  const std::vector<Handle<BannerItem>>& Items() const { return mBannerItems; }
  Handle<MyScrollLoop> Pager() const { return mLoop; }

 protected:
  void OnWake() override;
  void OnDestroy() override;

 private:
  void FindParts();
  void Rebuild();
  void MakeCards(const std::shared_ptr<BannerData>& record);
  void MakeCard(const std::shared_ptr<BannerData>& record, const BannerData::Card& kind);
  void FinishDownLoad(Handle<BannerItem> card);
  void PlaceInRecordOrder();
  void DayChange();
  void ReviewRecords();
  /// Takes the card off the strip and keeps it idle.
  void Retire(const Handle<BannerItem>& card);

  std::vector<Handle<BannerItem>> mBannerItems;
  std::vector<Handle<BannerIndexButton>> mBannerIndexButton;
  Handle<GalleryPanel> galleryPanel;
  Handle<Object> mBannerButton_obj;
  Handle<MyScrollLoop> mLoop;
  Handle<Object> mBanner_Loading;
  /// Cards are made and none is placed yet.
  bool awaitingCard = false;
  /// Holds idle cards and dots, and the cards that are not placed yet: out of sight, and still there.
  Handle<Object> mIdle;
  IdlePool<BannerIndexButton> BannerIndexButton_Factory;
  IdlePool<BannerItem> BannerItem_Factory;
};

}  // namespace devava
