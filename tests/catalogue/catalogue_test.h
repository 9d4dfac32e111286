#pragma once

#include <mutex>
#include <thread>

#include "catalogue/client/httpdata.h"
#include "engine/core/strings.h"
#include "engine/storage/folders.h"
#include "model/game_configuration.h"
#include "platform/app_settings.h"
#include "platform/catalogue/catalogue_host.h"
#include "platform/catalogue/catalogue_server.h"
#include "store/devava_database.h"
#include "tests/support/engine_test.h"

namespace devava {

/// An empty store, and the packaged catalogue behind a real server on loopback that can be made to misbehave.
class CatalogueTest : public EngineTest {
 protected:
  using Outcomes = std::vector<GetNetDateType>;
  /// May change the answer to a request.
  using Sabotage = std::function<void(const std::string& target, HttpResponse& answer)>;

  CatalogueTest();
  ~CatalogueTest() override;

  static httpdata& Client() { return httpdata::Instance(); }
  static GameConfiguration& Model() { return GameConfiguration::Instance(); }
  static DevavaDatabase& Store() { return DevavaDatabase::Instance(); }

  /// Starts again on the same data folder, and rebuilds the model from the cached replies as the boot does.
  void Reboot();

  /// A callback that appends to `outcomes`, whatever else it is told.
  template <class... Rest>
  Callback<GetNetDateType, Rest...> Note() {
    return {Owner::Forever(), [this](GetNetDateType outcome, Rest...) { outcomes.push_back(outcome); }};
  }
  /// Steps until that many outcomes have been noted, and takes them.
  Outcomes Await(size_t count = 1);
  Outcomes LoadGroup(int gid, size_t tags = 1);

  void SetSabotage(Sabotage newSabotage);
  /// The requests so far whose path and query hold that text.
  int Requests(std::string_view part = "");

  platform::CatalogueServer server{"127.0.0.1", 0};
  Outcomes outcomes;

 private:
  void Connect();
  HttpResponse Answer(const std::string& target);

  const platform::CatalogueHost host{platform::CatalogueManifest::Load(Folders::Assets() / "catalogue"),
                                     Folders::Assets() / "catalogue", server.Url()};
  std::mutex mutex;
  Sabotage sabotage;
  std::vector<std::string> requests;
  std::thread serving;
};

}  // namespace devava
