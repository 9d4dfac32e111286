#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace devava {

/// Confetti and sparkles. Particles are born anywhere in the object's rectangle, move in its space and are drawn at its
/// place in the tree; a `Canvas` with a high sort order lifts them over everything. They take no hits.
/// It plays from the start whenever it is enabled, and its particles vanish when it is disabled.
class ParticleSystem : public Component {
 public:
  /// Each particle draws its own value between the two.
  using Range = Vec2;

  /// Begins again with the burst; particles in flight stay.
  void Play();
  /// Ends the emission; particles in flight live out their time.
  void Stop() { emitting = false; }
  void Clear() { particles.clear(); }
  bool IsPlaying() const { return emitting || !particles.empty(); }
  int ParticleCount() const { return static_cast<int>(particles.size()); }

  void Describe(Properties& properties) override;
  void Draw(Painter& painter) override;

  bool autoPlay = true;
  /// Particles at the start, and then each second for `duration` seconds; a duration of 0 has no end.
  int burst = 0;
  float rate = 0;
  float duration = 0;

  /// Without a sprite a particle is a box with round corners.
  Sprite sprite;
  std::vector<Color> colors{kWhite};
  Range life{1, 1};
  /// The width, and the height as a multiple of it.
  Range size{20, 20};
  float aspect = 1;
  Range speed{0, 0};
  /// In degrees, counter-clockwise from the right.
  Range direction{0, 360};
  Range spin{0, 0};
  Vec2 gravity{0, 0};
  /// The rate at which the air slows a particle, a second.
  float drag = 0;
  /// Turns over like paper, about this many times a second.
  float flutter = 0;
  /// Swells and shrinks away over its life, instead of fading at its end.
  bool twinkle = false;

 protected:
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    Color color;
    float size;
    float angle;
    float spin;
    float flutterPhase;
    float life;
    float age = 0;
  };

  void Emit(int count);

  std::vector<Particle> particles;
  bool emitting = false;
  float elapsed = 0;
  /// The part of a particle that the rate has earned so far.
  float owed = 0;
};

}  // namespace devava
