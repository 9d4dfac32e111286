#include "engine/ui/canvas.h"

#include "engine/render/screen.h"

namespace devava::ui {
namespace {

/// Every canvas that has woken, so that finding them takes no walk of the scene.
struct KnownCanvases : Singleton<KnownCanvases> {
  std::vector<Handle<Canvas>> all;
};

std::vector<int> TreePosition(Handle<Object> object) {
  std::vector<int> position;
  for (; object; object = object->Parent()) position.insert(position.begin(), object->SiblingIndex());
  return position;
}

}  // namespace

std::vector<Canvas*> Canvas::InDrawOrder() {
  auto& all = KnownCanvases::Instance().all;
  std::erase(all, nullptr);
  std::vector<Canvas*> running;
  std::ranges::copy_if(all, std::back_inserter(running), [](Canvas* canvas) { return canvas->IsRunning(); });
  std::ranges::sort(running, {}, [](Canvas* c) { return std::pair(c->sortOrder, TreePosition(c->object)); });
  return running;
}

float Canvas::ScaleFactor() const { return WholeScale(Screen::Size(), referenceResolution); }

float Canvas::WholeScale(Vec2 screen, Vec2 reference) {
  reference = glm::max(reference, 1.0f);
  const Vec2 fits = screen / reference;
  // Compared across, in whole products, so that every screen of one shape falls on the same side of either bound.
  const double across = double(screen.x) * reference.y, along = double(reference.x) * screen.y;
  const bool heightDecides = across > along && 3 * across <= 4 * along;
  return heightDecides ? fits.y : fits.x;
}

ScreenFit ScreenFit::Of(Vec2 screen, Vec2 reference) {
  const float scale = Canvas::WholeScale(screen, reference);
  const Vec2 size = screen / scale;
  // A width within rounding of the reference's is the reference's.
  return {.reference = reference, .scale = scale, .size = size, .heightBased = size.x > reference.x + 1e-3f};
}

void Canvas::Describe(Properties& properties) {
  properties.Add("sortOrder", sortOrder);
  properties.Add("referenceResolution", referenceResolution);
}

void Canvas::OnWake() {
  KnownCanvases::Instance().all.push_back(this);
  Fit();
}

void Canvas::Fit() {
  const Handle<Object> parent = object->Parent();
  if (parent && parent->GetInParents<Canvas>()) return;
  const float factor = ScaleFactor();
  const Vec2 centre = Screen::Size() * 0.5f;
  object->SetPivot({0.5f, 0.5f});
  object->SetScale(factor);
  object->SetSize(Screen::Size() / factor);
  if (object->Position() != centre) object->SetPosition(centre);
}

}  // namespace devava::ui
