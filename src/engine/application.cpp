#include "engine/application.h"

#include <malloc.h>

#include "engine/anim/tween.h"
#include "engine/components.h"
#include "engine/core/dispatcher.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/net/http.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"

namespace devava {
namespace {

/// From this size on a block of memory is the system's own, and goes back to it when freed.
constexpr int kLargeBlock = 128 * 1024;

struct QuitRequest : Singleton<QuitRequest> {};

void FlushPreferences() {
  if (Preferences* preferences = Preferences::Existing()) preferences->Flush();
}

}  // namespace

Application::Application() {
  // A picture's pixels are large and often short-lived. Left to itself the allocator would, once such a block has been
  // freed, keep blocks of that size in the heap from then on, where what is freed stays in the process.
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  logging::ResetFaultCount();
  RegisterEngineComponents(ComponentRegistry::Instance());
}

Application::~Application() {
  World::Instance().DestroyEverything();
  Routines::Instance().StopAll();
  FlushPreferences();
  DestroySingletons();
}

void Application::RunFrame(double seconds, const std::function<void()>& draw) {
  World& world = World::Instance();
  Time::Instance().Advance(seconds);
  Input::Instance().Update();
  Dispatcher::Instance().Update();
  if (Http* http = Http::Existing()) http->Update();
  world.RunStarts();
  world.RunUpdates();
  Routines::Instance().Update();
  tween::Update();
  // What came to life during the frame starts before it is first seen.
  world.RunStarts();
  world.RunLayout();
  if (draw) draw();
  Routines::Instance().UpdateAtEndOfFrame();
  world.RunDestruction();
  Scenes::Instance().Update();
  FlushPreferences();
}

void Application::Quit() { QuitRequest::Instance(); }

bool Application::IsQuitting() { return QuitRequest::Existing() != nullptr; }

}  // namespace devava
