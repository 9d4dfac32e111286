#pragma once

#include <memory>
#include <vector>

#include "catalogue/records/banner_data.h"
#include "catalogue/records/categorys.h"
#include "catalogue/records/puzzle_info.h"
#include "store/home_puzzle_info.h"

namespace devava {

/// Where the catalogue puts the records that it has converted from replies: the game model, in the room above. The
/// model implements it, and `Game` gives its one instance, so that every run, the driver's and the tests' among them,
/// has the same wiring without a step of its own.
class CatalogueModel {
 public:
  virtual ~CatalogueModel() = default;

  /// The model of the running game. Defined by the model's room.
  static CatalogueModel& Game();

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
