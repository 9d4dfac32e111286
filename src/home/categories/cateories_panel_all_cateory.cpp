/*
 * Fills the categories tab's list with tiles, first from the model and then again when the server
 * replies. `ShowAllCateory` starts both, `RegistNoNet` gives the overlay the same request for its
 * retry, and `PlaceTiles` matches the tiles to the categories, reusing copies through `mFactory`.
 * `SetControl` has to run before them, as it sets the tab and the tile template.
 */
#include "home/categories/cateories_panel_all_cateory.h"

#include "catalogue/client/httpdata.h"
#include "home/categories/category_rules.h"
#include "home/categories/cateories_item.h"
#include "home/categories/cateories_panel.h"
#include "model/game_configuration.h"
#include "ui_kit/no_net_panel.h"

namespace devava {

void CateoriesPanel_AllCateory::SetControl(Handle<CateoriesPanel> tab) {
  mCateoriesPanelControl = tab;
  CateoriesScrollView = Child("CateoriesScrollView");
  tileTemplate = CateoriesScrollView->Child("Content/Tile");
}

void CateoriesPanel_AllCateory::SetShown(bool isShow) {
  CateoriesScrollView->SetActive(isShow);
  mCateoriesPanelControl->Child("WheelButton")->SetActive(isShow);
}

void CateoriesPanel_AllCateory::ShowAllCateory() {
  SetShown(true);
  const bool online = httpdata::IsNetwork();
  // Online, the overlay hears that loading is over when the reply fills the list; offline no reply
  // will come, so this fill says it.
  if (isHaveCatroriesData()) initCategryData(!online);
  mCateoriesPanelControl->NoNetShow();
  if (online) GetCateiorsInfo();
}

void CateoriesPanel_AllCateory::RegistNoNet(bool doAction) {
  mCateoriesPanelControl->GetNoNet()->SetData(doAction, {this, [this] { GetCateiorsInfo(); }}, isHaveCatroriesData());
}

void CateoriesPanel_AllCateory::GetCateiorsInfo() {
  if (!httpdata::IsNetwork()) return mCateoriesPanelControl->GetNoNet()->GetData_NoNet(isHaveCatroriesData());
  const auto onReply = [this](GetNetDateType outcome) {
    // After an error the tiles are still built if categories are known; with none known nothing is
    // filled.
    const bool anyKnown = !GameConfiguration::Instance().GetCategories().empty();
    if (outcome == GetNetDateType::GetByNet || anyKnown) initCategryData(true);
  };
  httpdata& client = httpdata::Instance();
  client.Getgroupids("GetCateiorsInfo", client.CateoirGid, {this, onReply});
}

void CateoriesPanel_AllCateory::initCategryData(bool getData) {
  // This is a copy, so leaving categories out below does not touch the model.
  CategorysList categories = GameConfiguration::Instance().GetCategories();
  if (!categories.empty()) {
    const httpdata& client = httpdata::Instance();
    std::erase_if(categories, [&](const CategorysPtr& category) {
      return cateoriesItem_List.empty() ? client.GetGroupNameByCategory(category->categoryNetid) != client.CateoirGid
                                        : category->categoryName == httpdata::HomeString;
    });
    PlaceTiles(categories);
  }
  if (getData) mCateoriesPanelControl->GetNoNet()->GetDataOver();
}

void CateoriesPanel_AllCateory::PlaceTiles(const CategorysList& categories) {
  // Going from 8 categories to 5 gives three tiles back from the end; returning to 8 takes three
  // copies.
  for (; cateoriesItem_List.size() > categories.size(); cateoriesItem_List.pop_back()) {
    Handle<Object> spare = cateoriesItem_List.back()->object;
    GiveBackCopy(mFactory, spare);
  }
  while (cateoriesItem_List.size() < categories.size()) {
    const Handle<Object> tile = TakeCopy(mFactory, tileTemplate);
    // A reused copy may stand elsewhere among its siblings; moving it last keeps the tiles on
    // screen in the order of the vector.
    tile->SetAsLastSibling();
    cateoriesItem_List.push_back(tile->Get<CateoriesItem>());
  }
  for (size_t i = 0; i < categories.size(); ++i) cateoriesItem_List[i]->SetData(mCateoriesPanelControl, categories[i]);
}

void CateoriesPanel_AllCateory::RefreshNewPoint() {
  for (const Handle<CateoriesItem>& tile : cateoriesItem_List) tile->ShowInfo();
}

}  // namespace devava
