/*
 * Shows a category as a tile and opens it when tapped. `SetData` binds the tile and must come
 * before the other methods, which read the category it stores; a tile can be bound again to
 * another category.
 */
#include "home/categories/cateories_item.h"

#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "home/categories/category_rules.h"
#include "home/categories/cateories_panel.h"
#include "model/game_configuration.h"
#include "services/game_manager.h"

namespace devava {
namespace {

/// A finished picture that was started again does not count.
int FinishedCount(const Categorys& category) {
  return std::ranges::count_if(category.oneCategorys, [](const OneCategory& entry) {
    return GameConfiguration::Instance().GetOneIsFinish(entry.PuzzleSid);
  });
}

}  // namespace

void CateoriesItem::SetData(Handle<CateoriesPanel> tab, const CategorysPtr& category) {
  cateoriesPanel = tab;
  categorys = category;
  Get<ui::Button>()->onClick.Set(this, [this] { InCateor(); });
  const Handle<Object> list = object->GetInParents<ui::ScrollView>()->object;
  Adaptive(list->OffsetMin().x, list->OffsetMax().x);
  // The cover is set at once from what is there, and again when the load ends. `setpic` reads
  // `categorys` at that time, so a late load shows the cover of the category the tile has by then.
  setpic();
  categorys->GetImageUntilGet(true, {this, [this](GetNetDateType) { setpic(); }});
  ShowInfo();
}

void CateoriesItem::setpic() {
  const Handle<ui::RawImage> cover = Child<ui::RawImage>("ImageParent/MaskImage/Cateor_Image");
  cover->texture = categorys->categoryTexture;
  // Without a cover, the placeholder behind it shows.
  cover->SetEnabled(categorys->HaveImage_ByCache());
}

CategorysPtr CateoriesItem::GetCategory() const {
  return IsRewardCategory(*categorys) ? GameConfiguration::Instance().GetAllRewardHaveCategorys() : categorys;
}

void CateoriesItem::ShowInfo() {
  const GameConfiguration& game = GameConfiguration::Instance();
  const CategorysPtr category = GetCategory();
  const bool isRewards = IsRewardCategory(*categorys);
  const bool isEmpty = !HasPictures(*category);
  const bool isNew =
      isRewards ? !isEmpty && game.GetHaveNewRewardPuzzle() : isEmpty || game.CateiorNetDataIsNew(*category);
  // An ordinary category shows either the dot or the count. Rewards can show both: five won, two
  // of them finished and one new, give the dot and 2/5; with none won neither shows.
  const bool showsCount = isRewards ? !isEmpty : !isNew;

  const Handle<Object> texts = Child(paths.texts);
  texts->Child<ui::Text>("CateorName_Text")->SetText(GetCateiorsName(*categorys));
  texts->Child<ui::Text>("CateorCount_Text")
      ->SetText(showsCount ? fmt::format("{}/{}", FinishedCount(*category), category->oneCategorys.size()) : "");
  Child(paths.notePoint)->SetActive(isNew);
}

void CateoriesItem::InCateor() {
  const CategorysPtr category = GetCategory();
  MarkAsSeen(category);
  cateoriesPanel->ShowOneCateorie(category, true);
  // `CateoriesPanel::Recovery` reads this to tell a category opened from a tile from one opened by
  // a banner.
  BackUtils::Instance().Cateory_One_Back = BackUtils::FromCateory;
}

void CateoriesItem_Long::Adaptive(float left, float right) {
  const Handle<GameManager> screen = GameManager::Instance();
  // The right offset is negative for an inset: a width of 1000 with offsets 20 and -20 gives 960.
  if (screen->GetInitWithHeightBase()) object->SetWidth(screen->adapt_Width() - left + right);
}

}  // namespace devava
