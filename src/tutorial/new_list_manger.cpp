#include "tutorial/new_list_manger.h"

#include <algorithm>

#include "app/debug_my.h"
#include "engine/anim/tween.h"
#include "engine/input/box_collider.h"
#include "engine/render/screen.h"
#include "engine/scene/layout.h"
#include "engine/ui/scrollbar.h"
#include "tutorial/new_devava_grid.h"
#include "tutorial/new_piece.h"
#include "tutorial/new_player_control.h"
#include "tutorial/tutorial_rules.h"

namespace devava {
namespace {

constexpr char kSlotTemplate[] = "Prefabs/GameScene/ListGrid";
constexpr float kSlideSeconds = 0.2f;
/// A piece in the tray covers this share of its slot.
constexpr float kTrayShare = 0.6f;
/// From a slot's corner to its piece's.
constexpr Vec2 kInSlot{24.76252f, 0};
/// The slot's box reaches well above the strip, so that a piece let go just over the tray finds a slot.
constexpr float kSlotBoxHeight = 500;
constexpr Vec2 kSlotBoxOffset{116, 116};
constexpr float kOutSeconds = 0.002f;
constexpr Vec2 kPooledAt{-10001, -10001};

}  // namespace

void NewListManger::OnWake() { FindParts(); }

void NewListManger::FindParts() {
  if (content) return;
  const int across = Screen::kDesignWidth / ShowNumber;
  OneGridSize = {static_cast<float>(across), static_cast<float>(across)};
  content = Child("ScrollView/Viewport/Content");
  scrollbar = Child<ui::Scrollbar>("ScrollView/ScrollbarHorizontal");
}

bool NewListManger::isInList(Handle<NewPiece> piece) const {
  return piece->listGrid && piece->listGrid->Parent() == content;
}

Routine NewListManger::WillInList(Handle<NewPiece> piece, Handle<NewListGrid> slot) {
  FindParts();
  const Handle<Object> made = GridOutFactory();
  if (!slot) slot = made->Child<NewListGrid>("");
  // Slots made for the board turn about their centre; the tutorial's turn about their lower-left corner.
  made->SetPivot({0, 0});
  made->SetSizeDelta(OneGridSize);
  made->SetParentKeepingPlacement(content);
  made->SetSiblingIndex(slot->object == made ? content->ChildCount() : slot->object->SiblingIndex());
  piece->listGrid = made;
  const Handle<Object> element = piece->GetMoveRectTransform();
  const Vec2 size = element->Size();
  const Vec2 target{size.x > 0 ? OneGridSize.x / size.x * kTrayShare : 0,
                    size.y > 0 ? OneGridSize.y / size.y * kTrayShare : 0};
  const Handle<BoxCollider> box = made->Child<BoxCollider>("");
  box->size = {OneGridSize.x, kSlotBoxHeight};
  box->offset = kSlotBoxOffset;
  piece->CloseAllSocket(false);
  co_await NextFrame();
  // Taken out again before it could go in.
  if (!piece || piece->listGrid != made) co_return;

  DeBug_My::Log("WillInList slot:{} {}", made->Position().x, made->Position().y);
  element->SetParent(made);
  const Vec2 to = made->Position() + kInSlot;
  Tween slide = tween::Move(element, to, kSlideSeconds).OnComplete(this, [element, to] {
    if (element) element->SetPosition(to);
  });
  Tween shrink = tween::Scale(element, target, kSlideSeconds).OnComplete(this, [element, target] {
    if (element) element->SetScale(target);
  });
  piece->SlideIntoTray(std::move(slide), std::move(shrink));
}

void NewListManger::WillOutList(Handle<NewPiece> piece, Action done) {
  FindParts();
  if (isInList(piece)) {
    // A piece grabbed while it still slides in leaves with the board's size, where the finger holds it.
    piece->StopSliding();
    const Handle<Object> element = piece->GetMoveRectTransform();
    const Vec2 zoom = devavaPuzzleController->GetScalePanel()->Scale();
    const Vec2 board = piece->gameScale * zoom;
    tween::Scale(element, board, kOutSeconds).OnComplete(this, [element, board, done] {
      if (element) element->SetScale(board);
      done();
    });
    const Handle<Object> slot = piece->listGrid;
    slot->SetParent(object);
    GridInFactory(slot);
    piece->OpenAllSocket();
  }
  piece->listGrid = nullptr;
}

Handle<Object> NewListManger::GridOutFactory() {
  return AllGrid.Take([this] { return Instantiate(kSlotTemplate, object); });
}

void NewListManger::GridInFactory(Handle<Object> slot) {
  if (!AllGrid.GiveBack(slot)) return;
  slot->SetParent(nullptr);
  slot->SetPosition(kPooledAt);
}

void NewListManger::SetSliderStartValue() { sliderStartValue = scrollbar->Value(); }

void NewListManger::SetSliderValue(float distance) {
  const int slots = content->ChildCount();
  if (slots < 2) return;
  scrollbar->SetValue(tutorial::TrayScroll(sliderStartValue, distance, OneGridSize.x, slots));
}

}  // namespace devava
