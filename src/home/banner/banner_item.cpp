/*
 * Carries what the kinds of banner card share: taking a record, wiring the pointer relay, and
 * running one loading routine at a time. `SetData` comes first, as it supplies the record and the
 * ready callback that the loading started later relies on.
 */
#include "home/banner/banner_item.h"

#include <fmt/format.h>

#include "app/coroutine_manger.h"
#include "catalogue/client/httpdata.h"
#include "engine/core/routine.h"
#include "engine/storage/resources.h"
#include "engine/ui/raw_image.h"
#include "screen_kit/home_panel_parent.h"
#include "ui_kit/my_on_point.h"

namespace devava {

void BannerItem::SetData(Handle<HomePanelParent> homePanel, Handle<BannerControl> control,
                         std::shared_ptr<BannerData> data, Finished finish) {
  mHomePanel = homePanel;
  mBannerControl = control;
  mBannerData = std::move(data);
  mFinishAction = std::move(finish);
  // A reused card gets a new record and callback above, but its relay is wired once; the tap
  // handler calls the virtual `OnClick`, which works with the current fields.
  if (std::exchange(isFound, true)) return;
  NoShowSprite = resources::LoadTexture("UITexture/Home/All/NoShowImage");
  const Handle<MyOnPoint> relay = Child<MyOnPoint>(".");
  relay->clickAction = {this, [this](const PointerEvent&) { OnClick(); }};
  // A finger on the card darkens it until it lifts or drags.
  const Handle<Object> pressed = Child("Mask/Pressed");
  relay->downAction = {this, [pressed](const PointerEvent&) { pressed->SetActive(true); }};
  relay->SetOutAction(true, true, {this, [pressed](const PointerEvent&) { pressed->SetActive(false); }});
  FindObject();
}

void BannerItem::StartLoading(Routine routine) {
  loading.Stop();
  loading = CoroutineManger::Start(this, std::move(routine));
}

// Waits before each request, the first included, and looks at the record again after the wait
// because it may have gone meanwhile. The count goes on from where the caller left it.
Routine BannerItem::RetrySmallPicture(std::string label) {
  while (mBannerData && !mBannerData->smallTexture) {
    timer = Backoff(getNetCount);
    co_await Seconds(timer);
    if (!mBannerData) co_return;
    mBannerData->GetImageOneTime(fmt::format("{} GetPthotImage", label), BannerImageTypeData::Small, true);
    ++getNetCount;
  }
}

void BannerItem::AskForGroup(const std::string& scene, int groupId) {
  if (httpdata::IsNetwork()) httpdata::Instance().Getgroupids(scene, groupId);
}

void BannerItem::AskForTag(const std::string& scene, int tagId, int groupId) {
  if (httpdata::IsNetwork()) httpdata::Instance().GetImageData(scene, tagId, groupId);
}

// A missing picture leaves the image as it was, and a missing image is skipped.
void BannerItem::Show(const Handle<ui::RawImage>& image, const Texture& picture) {
  if (image && picture) image->texture = picture;
}

bool BannerItem::ShowsNothing(const Handle<ui::RawImage>& image) { return !image->texture; }

}  // namespace devava
