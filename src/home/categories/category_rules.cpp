/*
 * Answers questions about categories from the model and the client, without keeping state of its
 * own.
 */
#include "home/categories/category_rules.h"

#include "catalogue/client/httpdata.h"
#include "i18n/mulit_language_manager_text.h"
#include "model/game_configuration.h"

namespace devava {

bool isHaveCatroriesData() { return !GameConfiguration::Instance().categories.empty(); }

bool IsRewardCategory(const Categorys& category) {
  return category.categoryNetid == httpdata::Instance().WheelRewardTagID;
}

CategorysPtr FindCategory(std::string_view idOrName) {
  const GameConfiguration& game = GameConfiguration::Instance();
  // An id wins over a name, so a category named like another's id is found only by its own id.
  if (CategorysPtr byId = game.GetOneCategorie(idOrName)) return byId;
  for (const CategorysPtr& category : game.categories) {
    if (category->categoryName == idOrName) return category;
  }
  return nullptr;
}

std::string GetCateiorsName(const Categorys& category) {
  // A category named Animals is looked up as Categories_Item_Animals.
  return MulitLanguageManagerText::Instance().GetStringByID("Categories_Item_" + category.categoryName,
                                                            category.categoryName);
}

// The category must not be null, as it is dereferenced for the reward check.
void MarkAsSeen(const CategorysPtr& category) {
  GameConfiguration& game = GameConfiguration::Instance();
  game.CateiorNetDataIsClick(category);
  if (IsRewardCategory(*category)) game.CateiorRewardDataIsClick();
}

}  // namespace devava
