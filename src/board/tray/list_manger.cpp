#include "board/tray/list_manger.h"

#include "board/devava_puzzle_controller.h"
#include "board/pieces/one_piece_group.h"
#include "engine/input/box_collider.h"
#include "engine/render/screen.h"
#include "engine/scene/layout.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"

namespace devava {
namespace {

/// A slot takes drops from its top edge down, past the bottom of the screen.
constexpr float kDropAreaHeight = 500;
constexpr float kBannerHeight = 168;
/// The tray's picture reaches this far above it, with its shadow.
constexpr float kOverhang = 10;
constexpr Vec2 kPoolPosition{-10001, -10001};

}  // namespace

void ListManger::Describe(Properties& properties) {
  properties.Add("ShowNumber", ShowNumber);
  properties.Add("OffsetInContent", OffsetInContent);
}

void ListManger::OnWake() {
  scrollrect = Child<ui::ScrollView>("ScrollView");
  content = scrollrect->content;
  layout = content->Child<ui::HorizontalLayout>(".");
  EdgeList = Child("EdgeList");
  UpEdge = Child("UpEdge");
  // A layout may give its own count, but never fewer than one slot across.
  ShowNumber = std::max(ShowNumber, 1);
  OneGridSize = Vec2(static_cast<float>(Screen::kDesignWidth / ShowNumber));
}

void ListManger::LiftAboveBanner() {
  const float lift = std::max(kBannerHeight - GetUpEdge() / 2, 0.0f);
  if (lift > 0) object->SetPosition({object->Position().x, lift});
  // The picture hangs from the top, and grows down to the bottom of the screen.
  Child("ListImage")->SetHeight(lift / object->WorldScale().y + object->Height() + kOverhang);
}

Handle<ListGrid> ListManger::GridOutFactory() {
  return AllGrid.Take([] { return Instantiate<ListGrid>("Prefabs/GameScene/ListGrid"); });
}

void ListManger::GridInFactory(Handle<ListGrid> slot) {
  if (!AllGrid.GiveBack(slot)) return;
  slot->object->SetParent(nullptr);
  slot->object->SetPosition(kPoolPosition);
}

void ListManger::WillInList(Handle<Piece> piece) {
  piece->listGrid = GridOutFactory();
  const Handle<Object> slot = piece->listGrid->object;
  slot->SetParentKeepingPlacement(content);
  slot->SetSize(OneGridSize);
  slot->SetScale(1);
  const Handle<BoxCollider> dropArea = slot->Child<BoxCollider>(".");
  dropArea->size = {OneGridSize.x, kDropAreaHeight};
  dropArea->offset = {0, (OneGridSize.y - kDropAreaHeight) / 2};

  piece->StopMoving();
  const Handle<Object> root = piece->GetMoveRectTransform();
  root->SetParentKeepingPlacement(slot);
  root->SetAnchoredPosition(OffsetInContent);
  root->SetScale(listpicecescalar);
}

void ListManger::WillInList(Handle<Piece> piece, Handle<ListGrid> target) {
  const int index = target ? target->object->SiblingIndex() : content->ChildCount();
  Rearrange(index, [&] {
    WillInList(piece);
    piece->listGrid->object->SetSiblingIndex(index);
  });
}

void ListManger::WillOutList(Handle<Piece> piece) {
  if (isInList(piece)) {
    piece->StopMoving();
    // As large on the screen as on the board, with the board's fit and zoom.
    const Handle<Object> root = piece->GetMoveRectTransform();
    root->SetScale(piece->gameScale * devavaPuzzleController->GetScalePanel()->WorldScale() /
                   root->Parent()->WorldScale());
    const Handle<ListGrid> slot = piece->listGrid;
    const bool inStrip = slot->object->Parent() == content;
    Rearrange(inStrip ? slot->object->SiblingIndex() + 1 : content->ChildCount(), [&] { GridInFactory(slot); });
  }
  piece->listGrid = nullptr;
}

/// Changes the strip. One screenful of pieces, from the slot `firstMoved` on, glide to their new places; the rest jump.
void ListManger::Rearrange(int firstMoved, const std::function<void()>& change) {
  std::vector<std::pair<Handle<Piece>, Vec2>> before;
  for (int i = firstMoved; i < std::min(firstMoved + ShowNumber, content->ChildCount()); ++i) {
    const Handle<Piece> piece = content->ChildAt(i)->Child<ListGrid>(".")->GetPiece();
    if (piece) before.emplace_back(piece, piece->GetMoveRectTransform()->Position());
  }
  change();
  layout->Reflow();
  for (const auto& [piece, position] : before) {
    piece->GetMoveRectTransform()->SetPosition(position);
    piece->GlideTo(OffsetInContent);
  }
}

void ListManger::Reflow() { layout->Reflow(); }

void ListManger::SetSliderStartValue() { scrollrect->StopMovement(); }
void ListManger::SetBeginSliderValue(const PointerEvent& event) { scrollrect->OnBeginDrag(event); }
void ListManger::SetSliderValue(const PointerEvent& event) { scrollrect->OnDrag(event); }
void ListManger::SetEndSliderValue(const PointerEvent& event) { scrollrect->OnEndDrag(event); }

bool ListManger::PassesEdgeFilter(Handle<Piece> piece) const {
  return piece->inLock_Map || FragmentsExtension::IsEdge(piece->fragments) ||
         (piece->onePieceGroup && piece->onePieceGroup->HaveEdge());
}

void ListManger::Show_EdgeList(bool isShowEdge, const PieceGrid& pieces) {
  for (const Handle<Piece>& piece : pieces) {
    if (!piece || PassesEdgeFilter(piece)) continue;
    if (!piece->listGrid) {
      piece->GetMoveRectTransform()->SetActive(!isShowEdge);
    } else if (isShowEdge) {
      In_EdgeList(piece);
    } else {
      Out_EdgeList(piece);
    }
  }
  // The indices were recorded in a shrinking strip, so this mixes the slots back in rather than restoring their order.
  for (int i = 0; !isShowEdge && i < content->ChildCount(); ++i) {
    const Handle<Object> slot = content->ChildAt(i);
    slot->SetSiblingIndex(slot->Child<ListGrid>(".")->GridListIndex);
  }
  layout->Reflow();
}

void ListManger::In_EdgeList(Handle<Piece> piece) {
  piece->listGrid->GridListIndex = piece->listGrid->object->SiblingIndex();
  MoveSlot(piece, EdgeList);
}

void ListManger::Out_EdgeList(Handle<Piece> piece) { MoveSlot(piece, content); }

void ListManger::MoveSlot(Handle<Piece> piece, Handle<Object> container) {
  piece->listGrid->object->SetParentKeepingPlacement(container);
}

}  // namespace devava
