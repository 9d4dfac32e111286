/*
 * Offers to continue or restart a saved game. SetData stores the game that both choices read, so
 * it must run before either button is used. Continuing hands the whole game to GameConfiguration
 * and jumps to its play scene, while restarting passes on only the picture's name and referrer and
 * opens the start dialog.
 */
#include "game_screen/dialogs/play_puzzle_panel.h"

#include "analytics/analytic.h"
#include "analytics/analytic_scene_data.h"
#include "app/scene_utils.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game_screen/dialogs/saved_game.h"
#include "model/game_configuration.h"

namespace devava {

void PlayPuzzlePanel::OnWake() {
  const Handle<Object> box = Child("PuzzleInfo");
  box->Child<ui::Button>("ContinueButton")->onClick.Add(this, [this] { ContinueGame(); });
  box->Child<ui::Button>("RestartButton")->onClick.Add(this, [this] { RestartGame(true); });
  box->Child<ui::Button>("CloseButton")->onClick.Add(this, [this] { ClosePanel(); });
  Child<ui::Button>(".")->onClick.Add(this, [this] { ClosePanel(); });
  transition.SetUp(object, box);
  // Comes last, once the buttons and the transition are set up; the next activation runs OnEnable,
  // which plays the opening.
  object->SetActive(false);
}

void PlayPuzzlePanel::OnEnable() {
  transition.Open();
  Analytic::GameContinue_Pv(AnalyticSceneData::Instance().FromData);
}

void PlayPuzzlePanel::SetData(std::shared_ptr<BuildingPuzzleInfo> game, std::string_view scene) {
  mFromScene = scene;
  buildingPuzzleInfo = game;
  Child<ui::Text>("PuzzleInfo/Center/Persent")->SetText(ProgressText(*game));
  Child<ui::Text>("PuzzleInfo/Center/Pieces")
      ->SetText(std::to_string(PiecesCountExtension::GetPieceAllCount(game->piecesCount)));

  // The picture is requested while the dialog is still open, ahead of the player's choice. If the
  // configuration does not know the name, the texts are shown and nothing is loaded.
  if (const PuzzleInfoPtr picture = GameConfiguration::Instance().GetOnePuzzleInfo(game->puzzleName)) {
    picture->GetImageOneTime("PlayPuzzlePanel SetData", BoardImageOf(*game), true,
                             {this, [](GetNetDateType, PuzzleInfoPtr) { SceneUtils::AllowSceneActive(); }});
  }
}

void PlayPuzzlePanel::ContinueGame() {
  Analytic::GameContinue_Continue();
  // Once the home screen is on its way into a game, that game stands: nothing may change what it plays.
  if (SceneUtils::AlreadyJump()) return;
  // The game is set before the jump starts, because after that AlreadyJump bars any change.
  GameConfiguration::Instance().SetNowPlayGameInfo(buildingPuzzleInfo);
  AnalyticSceneData::Instance().TypeData = AnalyticSceneData::Type_Continue;
  SaveCurrentSceneData();
  SceneUtils::JumpSceneAync(SceneUtils::PlaySceneOf(buildingPuzzleInfo->gameMode));
  SceneUtils::AllowSceneActive();
}

void PlayPuzzlePanel::RestartGame(bool fromUser) {
  if (SceneUtils::AlreadyJump()) return;
  auto& game = GameConfiguration::Instance();
  game.chooseMapname = buildingPuzzleInfo->puzzleName;
  game.gameReferrer = buildingPuzzleInfo->gameReferrer;
  Analytic::GameContinue_Restart();
  AnalyticSceneData::Instance().TypeData = AnalyticSceneData::Type_Restart;
  // Hidden at once, without the closing transition, as the start dialog takes its place.
  object->SetActive(false);
  SaveCurrentSceneData();
  ShowSelectionPanel(mFromScene, fromUser);
}

void PlayPuzzlePanel::ClosePanel() {
  // The panel is deactivated only from the transition's callback; doing it right here would cut
  // the closing animation off.
  transition.Close({this, [this] { object->SetActive(false); }});
  Analytic::GameContinue_Close();
}

}  // namespace devava
