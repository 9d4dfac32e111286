#pragma once

#include "engine/render/sprite.h"

namespace devava {

class Shader;

/// How a raw image draws its picture: a shader of assets/materials and its inputs. It is a plain value, and all but the
/// shader and the mask's texture travels in the vertices, so any number of differing copies are still one draw call.
struct Material {
  /// None draws the picture as it is.
  const Shader* shader = nullptr;
  /// The shader's colour input.
  Color color = kBlack;
  /// The shader's number input.
  float amount = 0;
  /// A second picture that is stretched over the image.
  Sprite mask;
};

}  // namespace devava
