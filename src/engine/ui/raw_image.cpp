/*
 * Hands the painter a texture window as one shape over the object's local rectangle; what to
 * round, shade and draw it with travels in that shape.
 */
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
  // The absolute value keeps a flipped window, whose size is negative, from giving a negative
  // shape to compare with the rectangle's.
  if (cover) shape.uv = CoveringPart(uv, glm::abs(uv.Size()) * texture.Size(), shape.rect.Size());
  painter.DrawShape(object->WorldTransform(), shape);
}

}  // namespace devava::ui
