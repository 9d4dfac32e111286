/*
 * Takes the oldest load one step further per Update: first its layout is read, then, in a later
 * call, the scene is swapped. A load that may not activate yet holds up those behind it.
 */
#include "engine/scene/scenes.h"

#include "engine/core/log.h"
#include "engine/scene/layout.h"
#include "engine/scene/layout_library.h"
#include "engine/scene/world.h"

namespace devava {
namespace {

std::string PathOf(std::string_view scene) { return "Scenes/" + std::string(scene); }

}  // namespace

std::shared_ptr<SceneLoad> Scenes::Load(std::string_view name) {
  if (!HasLayout(PathOf(name))) {
    logging::Fault(fmt::format("there is no scene \"{}\"", name));
    return nullptr;
  }
  return loads.emplace_back(std::make_shared<SceneLoad>(SceneLoad{.name = std::string(name)}));
}

void Scenes::LoadNow(std::string_view name) {
  World::Instance().DestroyScene();
  current = name;
  Instantiate(PathOf(name));
  onLoaded.Raise(current);
}

void Scenes::Update() {
  if (loads.empty()) return;
  const std::shared_ptr<SceneLoad> load = loads.front();
  if (load->progress < SceneLoad::kLoaded) {
    // Read while the old scene is still on show, so that the swap only has to build.
    Guarded(this, [&] { LayoutLibrary::Instance().Load(PathOf(load->name)); });
    load->progress = SceneLoad::kLoaded;
  } else if (load->allowActivation) {
    // Removed before the swap, as a listener of onLoaded may call Load and change the list. The
    // local pointer keeps the load alive.
    loads.erase(loads.begin());
    LoadNow(load->name);
    load->progress = 1;
    load->done.Complete();
  }
}

}  // namespace devava
