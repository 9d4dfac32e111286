/*
 * Maps the server's kind names to record classes, and records to the prefabs of their cards, by
 * way of two tables. `DataChange` first turns `Price` into an id, which `Cards` and the festival's
 * `CanShow` then use. Category kinds are found by name when a record is made and by `Data_Type`
 * when its card is asked for. Festivals are matched by comparing the group id with those that
 * `httpdata` holds at that moment.
 */
#include "catalogue/records/banner_kinds.h"

#include <algorithm>

#include "catalogue/client/httpdata.h"
#include "catalogue/records/festival_window.h"
#include "config/player_configuration.h"
#include "engine/core/clock.h"
#include "engine/core/strings.h"

namespace devava {
namespace {

using enum BannerData::TypeData;

struct CategoryKind {
  std::string_view netName;
  BannerData::TypeData type;
  std::string_view card;
  /// Its card shows the mystery category, whatever id the server sent.
  bool isMystery = false;
};

// A new category kind needs a row here and a case in `MakeBannerData`; with the row alone, its
// name still gives null.
constexpr CategoryKind kCategoryKinds[] = {
    {"Banner_B", OneCateory_Free, "Prefabs/HomeScene/BannerEvent/FreePhoto_Event"},
    {"Banner_C", OneCateory_Free_One, "Prefabs/HomeScene/BannerEvent/FreePhoto_Event_OnePuzzle"},
    {"Banner_F_All", Mystery_Category, "Prefabs/HomeScene/BannerEvent/MyStery_Event", true},
    {"Banner_F_One", Mystery_One, "Prefabs/HomeScene/BannerEvent/MyStery_One_Event", true},
};

struct FestivalKind {
  // A pointer to member lets the table be constant while the id itself is read from the client at
  // each call.
  int ServerIds::*groupId;
  FestivalWindow window;
  std::string_view card;
};

constexpr FestivalKind kFestivalKinds[] = {
    {&ServerIds::Activity_WanShengJie_2021_GID, kWanShengJieWindow,
     "Prefabs/HomeScene/BannerEvent/WanShengJie_2021_Event"},
    {&ServerIds::Activity_ShengDanJie_2021_GID, kShengDanJieWindow,
     "Prefabs/HomeScene/BannerEvent/ShengDanJie_2021_Event"},
    {&ServerIds::Activity_QingRenJie_2022_GID, kQingRenJieWindow,
     "Prefabs/HomeScene/BannerEvent/QingRenJie_2022_Event"},
    {&ServerIds::Activity_ChunJiJieRi_2022_GID, kChunJiJieRiWindow,
     "Prefabs/HomeScene/BannerEvent/ChunJiJieRi_2022_Event"},
};

}  // namespace

std::shared_ptr<BannerData> MakeBannerData(std::string_view netName) {
  if (netName == "Banner_A") return std::make_shared<Daily_BannerData>();
  if (netName == "Banner_J") return std::make_shared<Activity_BannerData>();
  const auto kind = std::ranges::find(kCategoryKinds, netName, &CategoryKind::netName);
  if (kind == std::end(kCategoryKinds)) return nullptr;
  switch (kind->type) {
    case OneCateory_Free: return std::make_shared<OneCateory_Free_BannerData>();
    case OneCateory_Free_One: return std::make_shared<OneCateory_Free_One_BannerData>();
    case Mystery_Category: return std::make_shared<Mystery_Category_BannerData>();
    case Mystery_One: return std::make_shared<Mystery_One_BannerData>();
    default: return nullptr;
  }
}

void Daily_BannerData::DataChange() {
  No1 = StringFloatToInt(Price);
  NO2 = StringFloatToInt(ADPrice);
}

std::vector<BannerData::Card> Daily_BannerData::Cards() const {
  return {{"Prefabs/HomeScene/BannerEvent/Daily_Event"}};
}

void Category_BannerData::DataChange() {
  // A `Price` without a number gives 0, so the default of -1 lasts only until this call.
  CateoryNetID = StringFloatToInt(Price);
  NO2 = ADPrice;
}

std::vector<BannerData::Card> Category_BannerData::Cards() const {
  const auto kind = std::ranges::find(kCategoryKinds, Data_Type, &CategoryKind::type);
  if (kind == std::end(kCategoryKinds)) return {};
  // The mystery id is read from the client at each call, and the id parsed from `Price` is ignored
  // for those kinds.
  return {{kind->card, kind->isMystery ? httpdata::Instance().MysteriousTagID : CateoryNetID}};
}

void Activity_BannerData::DataChange() {
  GroupNetID = StringFloatToInt(Price);
  NO2 = ADPrice;
}

bool Activity_BannerData::CanShow() const {
  const ServerIds& ids = httpdata::Instance();
  // This comes before the windows, so "a" or "A" hides the banner even when another festival
  // shares the group id.
  if (GroupNetID == ids.Activity_WanShengJie_2021_GID &&
      strings::ToUpper(PlayerConfiguration::Instance().GameActivity_WanShengJie_2021.Get()) == "A") {
    return false;
  }
  // Where festivals share an id, as on the test server, the last decides.
  bool isOpen = false;
  for (const auto& festival : kFestivalKinds) {
    // Each matching row overwrites the result. On 14 February `kQingRenJieWindow` gives true, but
    // if `kChunJiJieRiWindow` has the same id, its later row sets false. An id that matches no row
    // stays closed.
    if (ids.*festival.groupId == GroupNetID) isOpen = festival.window.Contains(Clock::Now());
  }
  return isOpen;
}

std::vector<BannerData::Card> Activity_BannerData::Cards() const {
  std::vector<Card> cards;
  for (const auto& festival : kFestivalKinds) {
    // The window plays no part here; whether to show the banner is left to `CanShow`.
    if (httpdata::Instance().*festival.groupId == GroupNetID) cards.push_back({festival.card});
  }
  return cards;
}

}  // namespace devava
