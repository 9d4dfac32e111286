#pragma once

#include <string>

namespace devava {

/// The code of a material; docs/layouts.md says how one is written.
class Shader {
 public:
  std::string name;
  /// GLSL that defines `vec4 Shade()`.
  std::string source;
  /// Above 0, the picture is read from a copy shrunk to about this many pixels across.
  float resolution = 0;
};

}  // namespace devava
