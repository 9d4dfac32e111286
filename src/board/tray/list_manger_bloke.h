#pragma once

#include "board/tray/list_manger.h"

namespace devava {

/// The tray of the block mode: it offers the pieces of the current block only, and parks the slots of the others in
/// "UnUseList", out of sight.
class ListManger_BLOKE : public ListManger {
 public:
  /// Keeps the current block's pieces in the strip and parks the rest. Those already in the strip come first, in the
  /// reverse of their order; those that come back follow.
  void ResetListPieces();
  /// Parks a piece's slot, or brings it back to the end of the strip.
  void In_UnUseList(Handle<Piece> piece);
  void Out_UnUseList(Handle<Piece> piece);
  /// Brings those pieces' slots back.
  void NextStepChange(const std::vector<Handle<Piece>>& pieces);
  bool IsInUnUseList(Handle<Piece> piece) const {
    return piece->listGrid && piece->listGrid->object->Parent() == UnUseList;
  }

 protected:
  void OnWake() override;
  void OnStart() override { LiftAboveBanner(); }
  bool PassesEdgeFilter(Handle<Piece> piece) const override;

 private:
  Handle<Object> UnUseList;
};

}  // namespace devava
