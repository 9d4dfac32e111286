/*
 * Hands out numbered groups, takes them back into a pool and merges pieces that have just been
 * joined. UseGroup lists the groups in play; a group leaves it when it is returned.
 */
#include "board/pieces/piece_group_manger.h"

#include "board/devava_puzzle_controller.h"
#include "engine/scene/layout.h"
#include "services/audio_manger.h"

namespace devava {
namespace {

constexpr Vec2 kPoolPosition{-1000, -1000};

}  // namespace

Handle<OnePieceGroup> PieceGroupManger::PieceGroupOutFactory() {
  // Restored groups keep their saved numbers, which the counter has not seen.
  for (const Handle<OnePieceGroup>& used : UseGroup) index = std::max(index, used->groupIndex);
  const Handle<OnePieceGroup> group =
      Groups.Take([] { return Instantiate<OnePieceGroup>("Prefabs/GameScene/OnePieceGroup"); });

  group->SetPieceGroupManger(this);
  group->object->SetParent(devavaPuzzleController->GetNoParentPanel());
  group->object->SetScale(1);
  // With groups 3 and 7 in use and the counter at 0, the loop above raises it to 7 and the new
  // group becomes 8.
  group->SetData(++index, PieceDirection::TOP, {0, 0});
  UseGroup.push_back(group);
  return group;
}

void PieceGroupManger::PieceGroupInFactory(Handle<OnePieceGroup> group) {
  std::erase(UseGroup, group);
  // A group that the pool does not accept is neither moved nor cleared.
  if (!Groups.GiveBack(group)) return;
  group->object->SetParent(nullptr);
  group->object->SetPosition(kPoolPosition);
  group->Clear();
}

void PieceGroupManger::PiecesInGroup(Handle<Piece> pieceA_move, Handle<Piece> pieceB_nomove) {
  AudioManger::Play(AudioManger::SurePos_Audio_Effect);
  const Handle<OnePieceGroup> moved = pieceA_move->onePieceGroup;
  const Handle<OnePieceGroup> stayed = pieceB_nomove->onePieceGroup;
  if (!moved && !stayed) {
    PieceGroupOutFactory()->FirstInGroup(pieceA_move, pieceB_nomove);
  } else if (!stayed) {
    moved->InGroup(pieceB_nomove, false);
  } else if (!moved) {
    // The flag tells whether the added piece is the one that moved.
    stayed->InGroup(pieceA_move, true);
  } else if (moved != stayed) {
    // The staying group takes the pieces before the other is returned, because returning clears
    // it. Two pieces of the same group change nothing here.
    stayed->InGroup(moved->GetAllPieces());
    PieceGroupInFactory(moved);
  }
}

}  // namespace devava
