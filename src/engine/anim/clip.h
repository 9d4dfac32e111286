#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/layout_element.h"
#include "engine/scene/object.h"

namespace devava {

/// A keyframe animation, as docs/layouts.md describes it.
struct Clip {
  /// One property of one object over time.
  struct Track {
    std::string path;
    /// "file:line"
    std::string where;
    /// Throws `MissingPart` when the object lacks the component that holds the property.
    std::function<void(Object&)> check;
    std::function<void(Object&, float time)> apply;
    /// What a mirror turns over in the track's values: the x of a position, or an angle.
    enum class Across { Nothing, X, Angle } across = Across::Nothing;
  };
  struct Cue {
    float time = 0;
    std::string name;
  };

  std::string name;
  float length = 0;
  bool loop = false;
  std::vector<Track> tracks;
  /// In order of time.
  std::vector<Cue> events;
};

using Clips = std::vector<std::shared_ptr<const Clip>>;

/// Reads <Clip> elements. Throws `LayoutError`.
void ParseElements(const std::vector<LayoutElement>& elements, Clips& clips);

}  // namespace devava
