/*
 * Opens one category's pictures in a scrolling grid, fills it from the model and asks the server
 * for more. `SetControl` must run first, since it finds the scroll view and stores the tab.
 * `ShowOneCateorie` lists what is known and hands a request to the tab's overlay; the reply comes
 * back to `StartCreateItem`, and the list binds its cells through `NormalCallBack`. `NowCateory`
 * ties these steps together, and `isOpen` tells a late reply whether the grid still wants it.
 */
#include "home/categories/category_grid.h"

#include "app/debug_my.h"
#include "catalogue/client/httpdata.h"
#include "home/categories/category_rules.h"
#include "home/categories/cateories_item_view.h"
#include "home/categories/cateories_panel.h"
#include "model/game_configuration.h"
#include "screen_kit/lists/ui_circular_scroll_view.h"
#include "ui_kit/no_net_panel.h"

namespace devava {
namespace {

/// The id of a category that the server has not described yet.
constexpr int kUnknownId = -1;

}  // namespace

void CategoryGrid::SetControl(Handle<CateoriesPanel> tab) {
  mCateoriesPanelControl = tab;
  CateoriesImageSliderScene.SetPanel(object);
  CateoriesImageScrollView = Child<UICircularScrollView>(kind.scrollView);
  CateoriesImageScrollView->Init({this, [this](Handle<Object> cell, int number) { NormalCallBack(cell, number); }});
  CateoriesImageScrollView->SetClearCallBack(
      {this, [](Handle<Object> cell, int) { PictureCell::ClearPuzzleImage(cell); }});
  CateoriesImageScrollView->CentreColumns();
}

void CategoryGrid::ShowOneCateorie(const CategorysPtr& category, bool fromUser) {
  if (!category) return;
  // A slide out that is still running ends in `vanish`, which would deactivate the grid that is
  // being opened.
  CateoriesImageSliderScene.CancelIn();
  CateoriesImageSliderScene.CancelOut();
  // This must come before `NowCateory` changes, because `ClearAlreadyHaveImage` frees the
  // thumbnails of whatever it lists. Opening the same category again keeps them.
  const bool showsAnother = object->IsActiveSelf() && NowCateory->categoryNetid != category->categoryNetid;
  if (showsAnother) ClearAlreadyHaveImage();

  NowCateory = Listed(category);
  isOpen = true;
  object->SetActive(true);
  mCateoriesPanelControl->ResetCateory(NowCateory);
  mCateoriesPanelControl->SetBackButton_Click({this, [this] { Recovery(); }});
  GameConfiguration::Instance().GetBuildingPuzzleInfo();
  GameConfiguration::Instance().GetFinishPuzzleInfo();
  // Emptying the list also takes it back to its top.
  CateoriesImageScrollView->ShowList(0);
  // A category with the unknown id has nothing to list yet, and filling would also tell the
  // overlay that loading is over.
  if (NowCateory->categoryNetid != kUnknownId) StartCreateItem();
  RequestPictures();
  OnFilled();

  if (!fromUser) {
    CateoriesImageSliderScene.NoAnimation_InScene();
    return CoverTheList();
  }
  CateoriesImageSliderScene.In_Scene({this, [this] {
                                        CoverTheList();
                                        OnSlidIn();
                                      }});
}

void CategoryGrid::CoverTheList() {
  mCateoriesPanelControl->SetBackButton_Show(true);
  mCateoriesPanelControl->HideAllCategory();
}

// The request goes through the overlay, which makes it after its wait, and again on each retry.
void CategoryGrid::RequestPictures() {
  const bool isUnknown = NowCateory->categoryNetid == kUnknownId;
  // Offline, a request is set up only for a known category without pictures, so that a retry has
  // something to run. The action holds its own pointer to the category, which a change of
  // `NowCateory` does not affect.
  if (httpdata::IsNetwork() || (!isUnknown && !HasPictures(*NowCateory))) {
    const Action request{this, [this, category = NowCateory] { GetCateiorsItemInfo(*category); }};
    mCateoriesPanelControl->GetNoNet()->SetData(true, request, HasPictures(*NowCateory));
  }
  if (isUnknown) mCateoriesPanelControl->NoNetShow(NowCateory);
}

void CategoryGrid::GetCateiorsItemInfo(const Categorys& category) {
  const Handle<NoNetPanel> overlay = mCateoriesPanelControl->GetNoNet();
  if (!httpdata::IsNetwork()) return overlay->GetData_NoNet(HasPictures(category));
  const auto onReply = [this, overlay](GetNetDateType outcome) {
    // The grid may have been closed while the request ran.
    if (!isOpen) return;
    StartCreateItem();
    OnFilled();
    // This has to follow `StartCreateItem`, which reports the loading as over to the same overlay.
    if (outcome == GetNetDateType::Error && !HasPictures(*NowCateory)) overlay->ForceShow(true, false);
  };
  httpdata& client = httpdata::Instance();
  // `kind.group` points to a member, so the group's id is read from the client at the time of the
  // request.
  client.GetImageData(std::string(kind.requestScene), category.categoryNetid, client.*kind.group, {this, onReply});
}

// The cells are filled again where they are, so a reply that brings nothing new makes nothing blink.
void CategoryGrid::StartCreateItem() {
  mCateoriesPanelControl->GetNoNet()->GetDataOver();
  // The client adds the pictures that have arrived to the model, but not to its index.
  GameConfiguration& game = GameConfiguration::Instance();
  const auto isKnown = [&](const OneCategory& entry) { return game.GetOnePuzzleInfo(entry.PuzzleSid) != nullptr; };
  if (!std::ranges::all_of(NowCateory->oneCategorys, isKnown)) game.GetEveryPuzzleInfo();
  CateoriesImageScrollView->ShowList(std::ssize(NowCateory->oneCategorys));
}

void CategoryGrid::NormalCallBack(Handle<Object> cell, int number) {
  // Numbers start at 1: with 12 pictures, 12 reads entry 11, while 0 and 13 are logged and bind
  // nothing.
  if (!NowCateory || number < 1 || number > std::ssize(NowCateory->oneCategorys)) {
    return DeBug_My::LogError("CategoryGrid: no picture {} in {}", number, NowCateory ? NowCateory->categoryName : "");
  }
  const Handle<CateoriesItem_View> view = cell ? cell->Get<CateoriesItem_View>() : Handle<CateoriesItem_View>();
  if (!view) return logging::Fault(fmt::format("CategoryGrid: {} is no cell", cell ? cell->Name() : ""));
  view->categoryRank = NowCateory->categoryRank;
  view->SetData(number, NowCateory->oneCategorys[number - 1].PuzzleSid, mCateoriesPanelControl);
}

void CategoryGrid::Hide(bool fromUser, bool clearNow) {
  mCateoriesPanelControl->SetBackButton_Show(false);
  if (!object->IsActiveSelf()) return;
  // During the slide out the object is still active but the grid already counts as closed, so
  // replies are dropped.
  isOpen = false;
  CateoriesImageSliderScene.CancelIn();
  CateoriesImageSliderScene.CancelOut();
  // Without `clearNow` the thumbnails are freed after the object is off, so the grid still has
  // them while it slides out.
  const auto vanish = [this, clearNow] {
    object->SetActive(false);
    if (!clearNow) ClearAlreadyHaveImage();
  };
  if (clearNow) ClearAlreadyHaveImage();
  if (fromUser) return CateoriesImageSliderScene.Out_Scene({this, vanish});
  vanish();
}

void CategoryGrid::ClearAlreadyHaveImage() {
  for (const OneCategory& entry : NowCateory->oneCategorys) {
    const PuzzleInfoPtr picture = GameConfiguration::Instance().GetOnePuzzleInfo(entry.PuzzleSid);
    if (picture) picture->ClearImage(PuzzleInfo::ImageType::Thumbnail);
  }
}

void CategoryGrid::Recovery() {
  // The marks are cleared before the tab goes back to its list, which reads them again for its
  // tiles.
  MarkAsSeen(NowCateory);
  mCateoriesPanelControl->Recovery(true);
}

// After the slide the overlay is decided on again, by the pictures that the category has by then.
void CateoriesPanel_SelectionCateory::OnSlidIn() { mCateoriesPanelControl->NoNetShow(NowCateory); }

}  // namespace devava
