#include "engine/ui/raw_image.h"

#include "engine/render/painter.h"

namespace devava::ui {

void RawImage::Describe(Properties& properties) {
  Graphic::Describe(properties);
  properties.Add("texture", texture);
  properties.Add("uv", uv);
  properties.Add("cover", cover);
  properties.Add("material", material);
  properties.Add("radius", radius);
  properties.Add("shadow", shadow);
}

void RawImage::Draw(Painter& painter) {
  Shape shape{.rect = object->LocalRect(),
              .color = DrawnColor(),
              .texture = &texture,
              .uv = uv,
              .material = &material,
              .radius = radius,
              .shadow = shadow};
  const Vec2 window = glm::abs(uv.Size()) * texture.Size();
  if (cover && window.x > 0 && window.y > 0 && !shape.rect.IsEmpty()) {
    const Vec2 stretch = shape.rect.Size() / window;
    const Vec2 half = uv.Size() * stretch / std::max(stretch.x, stretch.y) * 0.5f;
    shape.uv = {uv.Centre() - half, uv.Centre() + half};
  }
  painter.DrawShape(object->WorldTransform(), shape);
}

}  // namespace devava::ui
