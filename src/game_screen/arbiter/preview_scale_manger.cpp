/*
 * Binds the arbiter to "ScalePanel" as its board and logs each piece's name as it is selected.
 */
#include "game_screen/arbiter/preview_scale_manger.h"

#include "app/debug_my.h"
#include "board/pieces/piece.h"

namespace devava {

void PreviewScaleManger::Init() { Bind(InScene("ScalePanel")); }

void PreviewScaleManger::OnPieceSelected() { DeBug_My::Log("{}", SelectPiece->object->Name()); }

}  // namespace devava
