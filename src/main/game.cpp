#include "main/game.h"

#include "engine/core/device.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "home/feed/home_order_algorithm.h"
#include "main/components.h"
#include "main/framework.h"
#include "model/game_configuration.h"
#include "platform/app_settings.h"
#include "platform/catalogue/catalogue_host.h"
#include "services/connect_analytics.h"
#include "store/devava_database.h"

namespace devava {
namespace {

constexpr std::string_view kFirstScene = "FirstPage";

void ApplySettings(const Options& options) {
  try {
    if (!options.settingsFile.empty()) platform::AppSettings::Overlay(files::Read(options.settingsFile).value_or(""));
  } catch (const std::invalid_argument& error) {
    throw std::runtime_error(fmt::format("{}: {}", options.settingsFile.string(), error.what()));
  }
  if (std::string url = options.catalogueUrl; !url.empty()) {
    while (url.ends_with('/')) url.pop_back();
    platform::AppSettings::Set("catalogue_url", url);
  }
}

/// Whatever must stand before the first scene wakes: hosts, the framework, services.
void BeforeFirstScene() {
  platform::CatalogueHost::MountPackaged();
  StartFramework();
  ConnectAnalytics();
  // The model, made here, takes what the catalogue converts from the first reply on.
  GameConfiguration::Instance().homeOrder = HomeOrderAlgorithm::ReSortHomePuzzleInfo;
}

}  // namespace

Game::Game(const Options& options) {
  ApplySettings(options);
  const bool isDefault = options.dataFolder.empty();
  const std::filesystem::path folder = isDefault ? DefaultDataFolder() : std::filesystem::absolute(options.dataFolder);
  lock.emplace(folder);
  Folders::SetData(folder);
  DevavaDatabase::CheckWritable();
  if (isDefault) Folders::SetPictures(UserPicturesFolder());
  RegisterGameComponents(ComponentRegistry::Instance());
}

void Game::Start() {
  // By the clock that the owner set: the names of the files it sets aside tell when.
  DevavaDatabase::Instance().SetAsideDamaged();
  BeforeFirstScene();
  Scenes::Instance().LoadNow(kFirstScene);
}

void Game::Close() { Device::Instance().onQuit.Raise(); }

}  // namespace devava
