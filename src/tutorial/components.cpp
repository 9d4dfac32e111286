#include "tutorial/components.h"

#include "tutorial/finish_panel.h"
#include "tutorial/new_devava_grid.h"
#include "tutorial/new_list_manger.h"
#include "tutorial/new_one_piece_group.h"
#include "tutorial/new_piece.h"
#include "tutorial/new_piece_socket.h"
#include "tutorial/new_player_control.h"
#include "tutorial/new_win_particle_image.h"
#include "tutorial/step_contrl.h"

namespace devava {

void RegisterTutorialComponents(ComponentRegistry& registry) {
  registry.Add<NewPlayerControl, StepContrl, CloseStep1, CloseStep2, ClickClose>();
  registry.Add<NewPiece, NewPieceSocket, NewDevavaGrid, NewOnePieceGroup, NewListManger, NewListGrid>();
  registry.Add<NewWinParticleImage, FinishPanel>();
}

}  // namespace devava
