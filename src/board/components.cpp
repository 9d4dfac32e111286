/*
 * Enters the board's concrete component types, from the two mode controllers to the pieces, cells
 * and trays, in the registry it is given, and keeps no state of its own.
 */
#include "board/components.h"

#include "board/devava_puzzle_controller_bloke.h"
#include "board/devava_puzzle_controller_overall.h"
#include "board/grid_panel.h"
#include "board/pieces/boundary.h"
#include "board/pieces/destroy_routation_panel.h"
#include "board/pieces/devava_grid.h"
#include "board/pieces/devava_item_manger.h"
#include "board/pieces/long_point.h"
#include "board/pieces/one_piece_group.h"
#include "board/pieces/piece_socket.h"
#include "board/tray/list_manger_bloke.h"
#include "board/tray/list_manger_overall.h"
#include "board/tray/my_game_scroll_view.h"

namespace devava {

void RegisterBoardComponents(ComponentRegistry& registry) {
  // The base DevavaPuzzleController is not listed, since its pure virtual methods mean that only
  // the mode subclasses can be created.
  registry.Add<DevavaPuzzleController_OVERALL, DevavaPuzzleController_BLOKE, GridPanel>();
  registry.Add<Piece, LongPoint, PieceSocket, OnePieceGroup, DestroyRoutationPanel>();
  registry.Add<DevavaGrid, DevavaItemManger, Boundary>();
  registry.Add<ListManger_OVERALL, ListManger_BLOKE, ListGrid, MyGameScrollView>();
}

}  // namespace devava
