/*
 * Runs the catalogue server on its own thread while the test thread steps the engine and acts as
 * the client. Both threads reach the request log and the sabotage hook, so these are touched under
 * the mutex.
 */
#include "tests/catalogue/catalogue_test.h"

#include "model/add_cache_to_game_config.h"

namespace devava {

CatalogueTest::CatalogueTest() {
  serving = std::thread([this] { server.Run([this](const std::string& target) { return Answer(target); }); });
  Connect();
}

// Stop comes first because join waits for Run to return. The join also ends the thread's use of
// the members before they are destroyed.
CatalogueTest::~CatalogueTest() {
  server.Stop();
  serving.join();
}

void CatalogueTest::Connect() {
  platform::AppSettings::Set("catalogue_url", server.Url());
  Store().Prepare();
  // The model stands before the first request, as in the game, to take what the catalogue converts.
  Model();
}

void CatalogueTest::Reboot() {
  Restart();
  Connect();
  const auto rebuild = RunRoutine(Owner::Forever(), AddCacheToGameConfig());
  ASSERT_TRUE(StepUntil([&] { return !rebuild.IsRunning(); }));
}

// Gives up after 1500 frames, so a missing outcome shortens the list instead of hanging the test.
// Taking the list empties it, and the next call counts from zero.
CatalogueTest::Outcomes CatalogueTest::Await(size_t count) {
  constexpr int kMostFrames = 1500;
  for (int frame = 0; frame < kMostFrames && outcomes.size() < count; ++frame) {
    Step();
    // On a busy machine the virtual clock would run away from the server.
    if (frame > 60) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return std::exchange(outcomes, {});
}

CatalogueTest::Outcomes CatalogueTest::LoadGroup(int gid, size_t tags) {
  Client().Getgroupids("Test", gid, Note());
  auto answers = Await(tags);
  Model().GetEveryPuzzleInfo();
  return answers;
}

void CatalogueTest::SetSabotage(Sabotage newSabotage) {
  const std::lock_guard lock(mutex);
  sabotage = std::move(newSabotage);
}

int CatalogueTest::Requests(std::string_view part) {
  const std::lock_guard lock(mutex);
  return std::ranges::count_if(requests, [&](const auto& target) { return strings::Contains(target, part); });
}

// Runs on the server thread. The sabotage is called with the mutex held, so it must not call
// Requests or SetSabotage, which lock it again.
HttpResponse CatalogueTest::Answer(const std::string& target) {
  HttpResponse answer = host.Answer(target, kStart, kStart);
  const std::lock_guard lock(mutex);
  requests.push_back(target);
  if (sabotage) sabotage(target, answer);
  return answer;
}

}  // namespace devava
