#include "engine/anim/particle_system.h"

#include <numbers>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/painter.h"

namespace devava {
namespace {

constexpr float kFadingShareOfLife = 0.25f;
constexpr float kCornerShare = 0.3f;
/// Paper seen edge-on keeps this much of its width.
constexpr float kThinnest = 0.25f;
constexpr float kPi = std::numbers::pi_v<float>;

float Pick(Vec2 range) { return Lerp(range.x, range.y, Random::Real()); }

}  // namespace

void ParticleSystem::Play() {
  emitting = rate > 0;
  elapsed = owed = 0;
  Emit(burst);
}

void ParticleSystem::Describe(Properties& properties) {
  properties.Add("autoPlay", autoPlay);
  properties.Add("burst", burst);
  properties.Add("rate", rate);
  properties.Add("duration", duration);
  properties.Add("sprite", sprite);
  properties.Add("colors", colors);
  properties.Add("life", life);
  properties.Add("size", size);
  properties.Add("aspect", aspect);
  properties.Add("speed", speed);
  properties.Add("direction", direction);
  properties.Add("spin", spin);
  properties.Add("gravity", gravity);
  properties.Add("drag", drag);
  properties.Add("flutter", flutter);
  properties.Add("twinkle", twinkle);
}

void ParticleSystem::OnEnable() {
  if (autoPlay) Play();
}

void ParticleSystem::OnDisable() {
  Stop();
  Clear();
}

void ParticleSystem::OnUpdate() {
  const float seconds = Time::Delta();
  const float kept = std::exp(-drag * seconds);
  for (Particle& particle : particles) {
    particle.age += seconds;
    particle.velocity = (particle.velocity + gravity * seconds) * kept;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
  }
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
  if (!emitting) return;

  owed += rate * seconds;
  Emit(static_cast<int>(owed));
  owed -= std::floor(owed);
  elapsed += seconds;
  if (duration > 0 && elapsed >= duration) Stop();
}

void ParticleSystem::Emit(int count) {
  const Rect area = object->LocalRect();
  for (int i = 0; i < count; ++i) {
    const Vec2 heading = Direction(Pick(direction));
    particles.push_back({.position = Vec2{Pick({area.min.x, area.max.x}), Pick({area.min.y, area.max.y})},
                         .velocity = heading * Pick(speed),
                         .color = colors.empty() ? kWhite : colors[Random::Int(0, std::ssize(colors))],
                         .size = Pick(size),
                         .angle = spin == Range(0) ? 0 : Pick({0, 360}),
                         .spin = Pick(spin),
                         .flutterPhase = Pick({0, kPi}),
                         .life = Pick(life)});
  }
}

void ParticleSystem::Draw(Painter& painter) {
  for (const Particle& particle : particles) {
    const float lived = particle.age / particle.life;
    Vec2 half = Vec2(1, aspect) * particle.size * 0.5f;
    Color color = particle.color;
    if (twinkle) {
      half *= std::sin(lived * kPi);
    } else {
      color.a *= std::min((1 - lived) / kFadingShareOfLife, 1.0f);
    }
    if (flutter > 0)
      half.x *= Lerp(kThinnest, 1, std::abs(std::cos(particle.flutterPhase + particle.age * flutter * kPi)));

    const Affine transform = object->WorldTransform() * Affine::Of(particle.position, particle.angle, {1, 1});
    if (sprite) {
      painter.DrawSprite(transform, {-half, half}, color, sprite);
    } else {
      painter.DrawShape(transform, {.rect = {-half, half}, .color = color, .radius = particle.size * kCornerShare});
    }
  }
}

}  // namespace devava
