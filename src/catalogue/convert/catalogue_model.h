#pragma once

#include <memory>
#include <vector>

#include "catalogue/records/banner_data.h"
#include "catalogue/records/categorys.h"
#include "catalogue/records/puzzle_info.h"
#include "engine/core/handle.h"
#include "store/home_puzzle_info.h"

namespace devava {

/// Where the catalogue puts the records that it has converted from replies: the game model, in the room above. The
/// model implements it and installs its instance as the model is made; the game makes the model before its first
/// scene, and so before the catalogue's first request.
class CatalogueModel {
 public:
  virtual ~CatalogueModel() = default;

  /// The model of the running game. Without one, a fault is counted and what arrives is dropped.
  static CatalogueModel& Game();
  /// Makes `model` the game's for as long as `owner` lives.
  static void Install(Owner owner, CatalogueModel& model);

  /// Takes the home feed, by tag.
  virtual void ReplaceHomePuzzleInfos(HomePuzzleInfoMap feed) = 0;
  /// Orders the home feed again, once its pictures have been merged.
  virtual void ReSortHomePuzzleInfo() = 0;
  /// Merges arrived categories or pictures into the records that the screens hold; `useNew` lets them replace
  /// what the model knows.
  virtual void AddCategoriesInfos(const CategorysList& arrived, bool useNew) = 0;
  virtual void AddEveryPuzzleInfos(const PuzzleInfoList& pictures, bool useNew) = 0;
  /// The banner records, in the order of the carousel, which the converter fills and reorders.
  virtual std::vector<std::shared_ptr<BannerData>>& BannerDatas() = 0;
};

}  // namespace devava
