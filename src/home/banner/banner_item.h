#pragma once

#include <memory>
#include <optional>
#include <string>

#include "catalogue/client/retry.h"
#include "catalogue/records/banner_data.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace devava {

class BannerControl;
class HomePanelParent;

namespace ui {
class RawImage;
}

/// Base of a card of the home banner strip, on a template of "Prefabs/HomeScene/BannerEvent". The strip gives the card
/// its record with `SetData` and what the record's kind passes with `SetEventData`; the card finds what it shows and
/// calls `mFinishAction` with itself each time that is on screen. Until then the strip keeps it off the pager. A tap on
/// the card's pointer relay (`MyOnPoint`) calls `OnClick`; the strip drives the same relay for dragging.
class BannerItem : public Component {
 public:
  using Finished = Callback<Handle<BannerItem>>;

  /// The first call also looks up the card's parts, woken or not.
  void SetData(Handle<HomePanelParent> homePanel, Handle<BannerControl> control, std::shared_ptr<BannerData> data,
               Finished finish);
  /// A category id, or nothing; each kind of card takes what its record passes.
  virtual void SetEventData(std::optional<int> /*value*/) {}

  /// Each time the strip lays its cards out.
  virtual void ShowPanel() {}
  virtual void SetCanSendFinishDownLoad(bool canSend) { mIsCanSendFinishDownLoad = canSend; }
  virtual bool GetCanSendFinishDownLoad() const { return mIsCanSendFinishDownLoad; }
  /// Restarts the waits of the card's retries: the feed was shown or pulled down.
  virtual void RefreshTimeCount() {}
  /// The calendar moved to another day, and the record may still be shown.
  virtual void DayChangeReSet() {}
  virtual void OnClick() {}

  /// Stops what the card is waiting for, as it goes idle.
  void StopLoading() { loading.Stop(); }

  Handle<HomePanelParent> mHomePanel;
  Finished mFinishAction;
  std::shared_ptr<BannerData> mBannerData;
  Handle<BannerControl> mBannerControl;
  /// Until the strip has placed the card since its last rebuild.
  bool mIsCanSendFinishDownLoad = true;
  /// The template that the card was made from, by which the strip reuses idle cards.
  std::string templatePath;
  /// The retries for the card's picture, and the wait before the next one.
  int getNetCount = 0;
  float timer = 0;

 protected:
  /// Looks up the parts that a layout has not set.
  virtual void FindObject() {}
  void ReportReady() { mFinishAction(this); }
  /// Runs it on the app-wide host, so that it goes on while the card waits off the strip; it replaces the last one.
  void StartLoading(Routine routine);
  /// The waits of the retries for a card's picture: 1 to 2 s, then 2 to 3, 4 to 5 and so on.
  static constexpr devava::Backoff kPictureWaits{.jitterTo = 1};
  /// 2 to the power of `exponent`, and up to a second more.
  static float Backoff(int exponent) { return static_cast<float>(kPictureWaits.Wait(exponent)); }
  /// Asks for the record's small picture until it is there, after a wait that doubles with each try; `label` names
  /// the requests in the log. It ends early once the card has no record.
  Routine RetrySmallPicture(std::string label);
  /// Ask the catalogue for a group's tags, or a tag's items. Offline they ask nothing: a request that is bound to
  /// fail would only make the catalogue hold back the player's own retry.
  static void AskForGroup(const std::string& scene, int groupId);
  static void AskForTag(const std::string& scene, int tagId, int groupId);
  /// Shows the picture on the image, when both are there.
  static void Show(const Handle<ui::RawImage>& image, const Texture& picture);
  /// Whether the image shows nothing, or a picture that has been freed.
  static bool ShowsNothing(const Handle<ui::RawImage>& image);
  /// Stands in while there is no picture.
  Texture NoShowSprite;

 private:
  RoutineHandle loading;
  bool isFound = false;
};

}  // namespace devava
