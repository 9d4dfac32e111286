#pragma once

#include <map>
#include <utility>

#include "engine/render/draw_list.h"

namespace devava {

/// The shader programs of one context, each compiled when it is first used.
class GlPrograms {
 public:
  /// The texture units that the programs read.
  enum Unit { kPictureUnit, kMaskUnit };

  /// Makes the batch's program current, for a target of that size. A material that does not compile is logged as a
  /// fault, and draws its picture as it is.
  void Use(const Batch& batch, Vec2 targetSize);

 private:
  struct Program {
    unsigned id = 0;
    Vec2 targetSize;
  };

  std::map<std::pair<Batch::Kind, const Shader*>, Program> programs;
  unsigned current = 0;
};

}  // namespace devava
