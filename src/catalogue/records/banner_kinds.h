#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/records/banner_data.h"

namespace devava {

/// A record of the kind that the server calls so, such as "Banner_A"; null for a name that the game does not know.
std::shared_ptr<BannerData> MakeBannerData(std::string_view netName);

/// Today's daily puzzle.
class Daily_BannerData : public BannerData {
 public:
  Daily_BannerData() : BannerData(TypeData::Daily) {}

  void DataChange() override;
  std::vector<Card> Cards() const override;

  int No1 = 0;
  int NO2 = 0;
};

/// A category, or one picture of it: the kinds `OneCateory_Free`, `OneCateory_Free_One`, `OneCateory_Cost` (which has
/// no card), `Mystery_Category` and `Mystery_One`.
class Category_BannerData : public BannerData {
 public:
  using BannerData::BannerData;

  void DataChange() override;
  std::vector<Card> Cards() const override;

  int CateoryNetID = -1;
  /// The server's "featured" text, as it came.
  std::string NO2;
};

/// Each category kind has a class of its own.
template <BannerData::TypeData kType>
class CategoryKind_BannerData : public Category_BannerData {
 public:
  CategoryKind_BannerData() : Category_BannerData(kType) {}
};

using OneCateory_Free_BannerData = CategoryKind_BannerData<BannerData::TypeData::OneCateory_Free>;
using OneCateory_Free_One_BannerData = CategoryKind_BannerData<BannerData::TypeData::OneCateory_Free_One>;
/// No server name gives this kind, and it has no card.
using OneCateory_Cost_BannerData = CategoryKind_BannerData<BannerData::TypeData::OneCateory_Cost>;
using Mystery_Category_BannerData = CategoryKind_BannerData<BannerData::TypeData::Mystery_Category>;
using Mystery_One_BannerData = CategoryKind_BannerData<BannerData::TypeData::Mystery_One>;

/// A festival, shown while it is open.
class Activity_BannerData : public BannerData {
 public:
  Activity_BannerData() : BannerData(TypeData::Activitys) {}

  void DataChange() override;
  bool CanShow() const override;
  std::vector<Card> Cards() const override;

  int GroupNetID = -1;
  /// The server's "featured" text, as it came.
  std::string NO2;
};

}  // namespace devava
