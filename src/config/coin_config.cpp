/*
 * Parses the coin file into a CoinData and answers from it what an ad or a win pays. GetConfig
 * lets ReadCoinData build a separate object and assigns it once that is complete, so a failed read
 * cannot leave old and new numbers mixed. The getters look into mCoinData at each call; from a
 * default CoinData they answer -1 or an empty list.
 */
#include "config/coin_config.h"

#include "app/debug_my.h"
#include "engine/core/enum_names.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"

namespace devava {
namespace {

/// A number or a text that holds one; 0 unless it is a whole number.
int Number(const Json& value) {
  // A number is turned back into its JSON text, so that 5 and "5" go through the same parse. A
  // value that does not parse costs just itself, while a missing member throws and abandons the
  // whole file.
  return strings::Parse<int>(value.is_string() ? value.get<std::string>() : json::Write(value)).value_or(0);
}

// These two throw for a value of another shape, as `at` does for a missing member.
const Json::array_t& Elements(const Json& value) { return value.get_ref<const Json::array_t&>(); }
const Json::object_t& Members(const Json& value) { return value.get_ref<const Json::object_t&>(); }

std::vector<int> Numbers(const Json& array) {
  std::vector<int> numbers;
  // An entry that is no whole number becomes 0 instead of being dropped, so the later ones keep
  // their index: [10, "x", 30] gives {10, 0, 30}.
  for (const Json& element : Elements(array)) numbers.push_back(Number(element));
  return numbers;
}

void ReadWinRewards(const Json& overall, const Json& bloke, CoinData& coins) {
  for (const auto& [size, pay] : Members(overall.at("Difficult"))) {
    // The file's key is kept as it stands, and Find looks for the EnumName of a size, so a key
    // spelled otherwise is stored but not found.
    coins.Game_Overall_Difficult[size] = {size, Number(pay.at("Base")), Number(pay.at("Rotation")),
                                          Number(pay.at("ADRate"))};
  }
  for (const auto& [size, pay] : Members(bloke.at("Difficult"))) {
    coins.Game_Bloke_Difficult[size] = {size, Numbers(pay.at("EveryBlokeBase")), Numbers(pay.at("EveryBlokeRotation")),
                                        Numbers(pay.at("EveryBlokeADRate"))};
  }
  for (const Json& special : Elements(overall.at("SpecialWinCount"))) {
    coins.Game_Overall_SpecialRate.push_back({Number(special.at("WinCount")), Number(special.at("WinRate"))});
  }
  // The block mode takes its special rates from the whole-picture section, so this copy has to
  // follow the loop that fills them.
  coins.Game_Bloke_SpecialRate = coins.Game_Overall_SpecialRate;
}

CoinData ReadCoinData(const Json& file) {
  CoinData coins;
  const Json& get = file.at("Get");
  coins.NewPlayer = Number(get.at("NewPlayer"));
  coins.NewPlayer_Old = Number(get.at("NewPlayer_old"));
  coins.EveryDatAd = Numbers(get.at("EveryDayAD"));
  ReadWinRewards(get.at("Game_Overall"), get.at("Game_Bloke"), coins);

  const Json& tip = file.at("Cost").at("BuyTool").at("Tip");
  coins.BuyTool_Tip_Count = Number(tip.at("TipCount"));
  coins.BuyTool_Tip_BaseCost = Number(tip.at("TipBaseCost"));
  coins.BuyTool_Tip_ADCost = Number(tip.at("TipADCost"));
  const Json& preview = file.at("Cost").at("BuyTool").at("Preview");
  coins.BuyTool_Preview_Count = Number(preview.at("PreviewCount"));
  coins.BuyTool_Preview_BaseCost = Number(preview.at("PreviewBaseCost"));
  coins.BuyTool_Preview_ADCost = Number(preview.at("PreviewADCost"));
  return coins;
}

template <class Entry>
const Entry* Find(const std::map<std::string, Entry>& sizes, PiecesCount size) {
  // The getters get a pointer into mCoinData, which the next successful GetConfig replaces, so
  // they copy what they need before they return.
  const auto found = sizes.find(EnumName(size));
  return found == sizes.end() ? nullptr : &found->second;
}

}  // namespace

void CoinConfig::GetConfig() {
  const auto path = Folders::Data() / kFileName;
  if (!files::Exists(path)) return;
  // A damaged file leaves the numbers as they were, so that the game goes on with them.
  const auto text = files::Read(path);
  if (!text) return logging::Error("GetConfig: {} cannot be read; the coins stay as they were", kFileName);
  const auto file = json::Parse(strings::WithoutByteOrderMark(*text));
  if (!file) return logging::Error("GetConfig: {} is no JSON; the coins stay as they were", kFileName);
  try {
    mCoinData = ReadCoinData(*file);
  } catch (const Json::exception& failure) {
    logging::Error("GetConfig: {} lacks a value ({}); the coins stay as they were", kFileName, failure.what());
  }
}

int CoinConfig::GetEverySeeADThisReward(int todayCount) const {
  if (todayCount < 0) DeBug_My::LogError("GetEverySeeADThisReward: {} is no count", todayCount);
  // With EveryDatAd {20, 30}, the counts 0 and 1 give 20 and 30, and 2 gives -1. A negative count
  // fails the first test and so is not used as an index.
  return todayCount >= 0 && todayCount < std::ssize(mCoinData.EveryDatAd) ? mCoinData.EveryDatAd[todayCount] : -1;
}

std::vector<int> CoinConfig::GetThisBaseReward(PiecesCount size, bool rotation, GameMode mode) const {
  // The mode is tested along with the row, so a size listed for one mode does not answer for the
  // other.
  if (const auto* pay = Find(mCoinData.Game_Overall_Difficult, size); pay && mode == GameMode::OVERALL) {
    return {rotation ? pay->RotationCount : pay->BaseCount};
  }
  if (const auto* pay = Find(mCoinData.Game_Bloke_Difficult, size); pay && mode == GameMode::BLOKE) {
    return rotation ? pay->EveryBloke_RotationCount : pay->EveryBloke_BaseCount;
  }
  return {};
}

std::vector<int> CoinConfig::GetWinRate(PiecesCount size, GameMode mode) const {
  if (const auto* pay = Find(mCoinData.Game_Overall_Difficult, size); pay && mode == GameMode::OVERALL) {
    return {pay->ADRate};
  }
  if (const auto* pay = Find(mCoinData.Game_Bloke_Difficult, size); pay && mode == GameMode::BLOKE) {
    return pay->EveryBloke_ADRate;
  }
  return {};
}

}  // namespace devava
