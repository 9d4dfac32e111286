#include "start/boot/game_initializer.h"

#include "analytics/analytic.h"
#include "app/debug_my.h"
#include "catalogue/client/httpdata.h"
#include "config/coin_config.h"
#include "config/player_configuration.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "i18n/mulit_language_manager_text.h"
#include "model/add_cache_to_game_config.h"
#include "model/game_configuration.h"
#include "start/boot/launcher.h"
#include "store/devava_database.h"

namespace devava {
namespace {

using Languages = MulitLanguageManagerText;

std::string LanguageFile(std::string_view name) { return fmt::format("{}/{}", Languages::LangData, name); }

/// How much a batch copies in one frame: a few milliseconds of a slow phone's storage.
constexpr size_t kCopiedAFrame = 256 * 1024;

/// A file that cannot be read or written leaves the old copy in place. Answers the bytes read.
size_t CopyDataBase(const std::string& name) {
  const auto bytes = files::Read(Folders::Packaged() / name);
  if (!bytes) {
    logging::Error("the packaged file {} cannot be read", name);
    return 0;
  }
  files::Write(Folders::Data() / name, *bytes);
  return bytes->size();
}

/// The copies begin in the frame after the one that started them, and go on in the next frame whenever a frame has
/// copied its share; a small batch, such as every language table, takes a frame or two, however many files it has.
Routine CopyBatch(std::vector<std::string> batch) {
  size_t copied = kCopiedAFrame;
  for (const std::string& name : batch) {
    if (copied >= kCopiedAFrame) {
      co_await NextFrame();
      copied = 0;
    }
    copied += CopyDataBase(name);
  }
  co_await Seconds(0.1);
}

}  // namespace

void GameInitializer::OnStart() {
  Analytic::Initialize();
  PlayerConfiguration::Instance().InitNeedBeforeFirstAppOpenProperty();
  httpdata::Instance();
  Analytic::Open_APP();

  Batch batch;
  GetInitDataConfig(batch);
  batch.emplace_back(CoinConfig::kFileName);
  GetLanguageConfig(batch);
  DevavaDatabase::Instance().Prepare();
  StartRoutine(ExecuteBatchs(batch));
}

void GameInitializer::GetInitDataConfig(Batch& batch) {
  DevavaDatabase& store = DevavaDatabase::Instance();
  // What the writes of a process that was killed left behind; those of this one are never touched.
  files::RemoveLeftovers(Folders::Data());
  isNoData = store.BeginFirstRun();
  store.DB_Init = httpdata::Instance().IsProductNet ? DevavaDatabase::kProductionSeed : DevavaDatabase::kTestSeed;
  if (isNoData) batch.push_back(store.DB_Init);
}

void GameInitializer::GetLanguageConfig(Batch& batch) {
  const std::filesystem::path folder = Folders::Data() / Languages::LangData;
  std::error_code failure;
  std::filesystem::create_directories(folder, failure);
  if (std::filesystem::is_directory(folder, failure)) {
    batch.push_back(LanguageFile(Languages::LangConfig));
  } else {
    Languages::Instance().NoUseMulitLanguage = true;
    DeBug_My::Log("MulitLanguageManagerText.Instance.NoUse:True");
  }
}

Routine GameInitializer::ExecuteBatchs(Batch batch) {
  co_await CopyBatch(batch);
  CopyInitToCache();
  DeBug_My::Log("ExecuteBatchs Over");
  co_await AddCacheToGameConfig();
  DeBug_My::Log("AddCache Over");
  GetNetData();
  DeBug_My::Log("ReadyGetNetData Over");
  FinishCopyLanguageConfig();
  CoinConfig::Instance().GetConfig();
  DeBug_My::Log("FinishCopyCoinConfig");
}

void GameInitializer::CopyInitToCache() {
  try {
    if (isNoData) DevavaDatabase::Instance().CopyInit();
  } catch (const std::exception& error) {
    DeBug_My::LogError("GameInit ExecuteBatchs {}", error.what());
  }
}

void GameInitializer::GetNetData() {
  GameConfiguration& model = GameConfiguration::Instance();
  if (httpdata& client = httpdata::Instance(); httpdata::IsNetwork()) {
    client.Getgroupids("init Home", client.HomeGid, {&model, [&model](GetNetDateType) { model.GetEveryPuzzleInfo(); }});
    client.Getgroupids("init Cateior", client.CateoirGid);
    client.Getgroupids("init Daily", client.DailyGid);
    for (const int festival : client.ActivityGids) client.Getgroupids("init Activity", festival);
  }
  model.GetStyleData();
  model.CheckStyleData();
}

void GameInitializer::FinishCopyLanguageConfig() {
  if (std::exchange(GetFinishCopy, true)) return;
  Batch batch;
  try {
    if (!Languages::Instance().NoUseMulitLanguage) {
      for (const auto& [language, file] : Languages::ReadLanguageList()) batch.push_back(LanguageFile(file));
    }
  } catch (const std::exception& error) {
    Languages::Instance().NoUseMulitLanguage = true;
    DeBug_My::LogError("FinishCopyLanguageConfig:NoUseMulitLanguage True   ex:message:{}", error.what());
  }
  StartRoutine(ExecuteBatchs2(batch));
  DeBug_My::Log("FinishCopyLanguageConfig_Start");
}

Routine GameInitializer::ExecuteBatchs2(Batch batch) {
  co_await CopyBatch(batch);
  DeBug_My::Log("ExecuteBatchs2:Finish Database copy !");

  if (Languages& languages = Languages::Instance(); !languages.FinishInit && !languages.NoUseMulitLanguage) {
    languages.Init();
    // A table that is missing or empty will be no better in the next frame.
    if (!languages.FinishInit) {
      languages.NoUseMulitLanguage = true;
      logging::Warning("no language table could be loaded; every text keeps its default wording");
    }
    co_await NextFrame();
  }
  DeBug_My::Log("ExecuteBatchs2:Finish MulitLanguageManagerText.Instance.Init !");

  co_await Seconds(1);
  Child<Launcher>(".")->Launch();
}

}  // namespace devava
