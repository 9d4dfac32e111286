#pragma once

#include <string>
#include <string_view>

#include "catalogue/records/categorys.h"

namespace devava {

/// Whether any category at all is known.
bool isHaveCatroriesData();
inline bool HasPictures(const Categorys& category) { return !category.oneCategorys.empty(); }
/// The category of the pictures that the wheel gives. The tab lists only those that the player has won.
bool IsRewardCategory(const Categorys& category);

/// The category with that id, or else with that name; null when there is none.
CategorysPtr FindCategory(std::string_view idOrName);
/// Its name in the player's language.
std::string GetCateiorsName(const Categorys& category);
/// Clears its mark as new, and for the rewards those of its pictures.
void MarkAsSeen(const CategorysPtr& category);

}  // namespace devava
