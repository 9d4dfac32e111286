/*
 * Plays a piece's brief colour, move and scale animations as tween sequences and draws the shadow
 * beneath it. Group effects go through the piece's group if it has one and fall back to the
 * single-piece animation if not. A blink with neighbours starts at the piece and spreads outwards,
 * ring by ring. Blink and win sequences end on the neutral colour, while a reset tint ends on the
 * colour its caller gives.
 */
#include "board/devava_puzzle_controller.h"
#include "board/pieces/one_piece_group.h"
#include "board/pieces/piece.h"
#include "engine/render/painter.h"
#include "engine/ui/raw_image.h"

namespace devava {
namespace {

// Colours of the material, which adds their RGB to the picture.
constexpr Color kNormal = kBlack;
constexpr Color kBlink{0.3f, 0.3f, 0.3f, 1};
constexpr Color kWave{0.2f, 0.2f, 0.2f, 1};
constexpr Color kFaded{0, 0, 0, 0.5f};

constexpr float kFadeSeconds = 0.2f;
constexpr float kRingDelay = 0.1f;
constexpr int kBlinkingRings = 2;

constexpr float kWaveSeconds = 0.25f;
constexpr float kWaveTravel = 0.35f;
constexpr float kWaveGrowth = 0.2f;

constexpr float kTintSeconds = 1;
constexpr float kTintHold = 0.1f;

constexpr Color kShadow{0, 0, 0, 0.2f};
constexpr Vec2 kRestingShadowOffset{1.5f, -3.5f};
constexpr Vec2 kLiftedShadowOffset{4, -9};
/// Smaller pieces than this cast shorter shadows.
constexpr float kFullShadowSize = 100;

}  // namespace

void Piece::ShowAnimation_ToBlink(float delay, float animationTime) {
  tween::Sequence(this)
      .Wait(delay)
      .Append(tween::MaterialColor(image, kBlink, animationTime))
      .Append(tween::MaterialColor(image, kNormal, animationTime));
}

void Piece::ShowAnimation_GroupSureGrid() {
  onePieceGroup ? onePieceGroup->ShowAnimation_SureGrid() : ShowAnimation_OneSurePiece();
}

void Piece::ShowAnimation_GroupSurePiece() {
  onePieceGroup ? onePieceGroup->ShowAnimation_SurePiece() : ShowAnimation_OneSurePiece();
}

void Piece::BlinkWithNeighbours() {
  ShowAnimation_OneSurePiece();
  BlinkRings(devavaPuzzleController->GetCrossNeighbour_Lock(this, kBlinkingRings));
}

void BlinkRings(const RingTable& rings) {
  for (const auto& [ring, pieces] : rings) {
    // The ring number is the distance from the start, so ring 1 begins after 0.1 s and ring 2
    // after 0.2 s.
    for (const Handle<Piece>& piece : pieces) piece->ShowAnimation_OneSureGrid(ring * kRingDelay);
  }
}

void Piece::SetFaded(bool on) {
  // The exchange stores the new state and yields the old one, so asking twice for the same state
  // does not start a second tween.
  if (std::exchange(faded, on) != on) tween::MaterialColor(image, on ? kFaded : kNormal, kFadeSeconds);
}

void Piece::LockMapShowAnimation_ToFade() {
  if (inLock_Map) ShowAnimation_ToFade();
}

void Piece::LockMapShowAnimation_ToNoFade() {
  if (inLock_Map) ShowAnimation_ToNoFade();
}

void Piece::ShowAnimation_Win(float allTime, float delaytime, Vec2 offset) {
  // Place and scale are read at the call, not after the wait, and the sequence returns the piece
  // to them. The piece must therefore stay put until it ends.
  const Vec2 home = moveRectTransform->Position();
  const Vec2 scale = moveRectTransform->Scale();
  // Later pieces move less. With allTime 2 and delaytime 0.5 the strength is 0.75, so the piece
  // grows to 1.15 times its scale. It divides by allTime, which must not be 0.
  const float strength = (allTime - delaytime) / allTime;
  tween::Sequence(this)
      .Wait(delaytime)
      .Append(tween::Move(moveRectTransform, home + offset * kWaveTravel * strength, kWaveSeconds))
      .Join(tween::MaterialColor(image, kWave, kWaveSeconds / 2))
      .Join(tween::Scale(moveRectTransform, scale * (1 + kWaveGrowth * strength), kWaveSeconds))
      .Append(tween::Move(moveRectTransform, home, kWaveSeconds))
      .Join(tween::MaterialColor(image, kNormal, kWaveSeconds))
      .Join(tween::Scale(moveRectTransform, scale, kWaveSeconds));
}

void Piece::ReSetImageTint(bool isImmediately, Color cStart, Color cMid, Color cFinish) {
  mIsCanShowImage = true;
  image->material.color = isImmediately ? cFinish : cStart;
  if (isImmediately) return;
  tween::Sequence(this)
      .Append(tween::MaterialColor(image, cMid, kTintSeconds))
      .Wait(kTintHold)
      .Append(tween::MaterialColor(image, cFinish, kTintSeconds));
}

// A group draws its members' shadows itself, below all of them.
void Piece::Draw(Painter& painter) {
  if (image->IsRunning() && !inLock_Map && !onePieceGroup) DrawShadow(painter, IsCarried());
}

// The piece's own picture and material, blackened, so that shadows do not break the board's one draw call.
void Piece::DrawShadow(Painter& painter, bool lifted) const {
  if (!image->IsRunning()) return;
  Affine pose = object->WorldTransform();
  // The length of the transformed x axis brings in the scale of the parents, whatever the turn of
  // the piece.
  const float size = moveRectTransform->Width() * glm::length(pose.x);
  // A resting piece 50 wide gets half the offset, (0.75, -1.75); from 100 upwards it gets all of
  // it. The offset is added in world space, so the shadow falls the same way however the piece is
  // turned.
  pose.origin += (lifted ? kLiftedShadowOffset : kRestingShadowOffset) * std::min(size / kFullShadowSize, 1.0f);
  painter.DrawShape(pose, {.rect = object->LocalRect(),
                           .color = kShadow,
                           .texture = &image->texture,
                           .uv = image->uv,
                           .material = &image->material});
}

}  // namespace devava
