/*
 * Fills the overlay's image and its mystery cover from one thumbnail, then shows the overlay.
 */
#include "start/loading/loading_big.h"

#include "model/game_configuration.h"

namespace devava {

void LoadingBig::SetShowBigData(const PuzzleInfoPtr& picture, const Texture& thumbnail) {
  const auto image = Child<ui::RawImage>("Mask/ShowImage");
  const auto cover = Child<ui::RawImage>("Mask/ShowImage/ShowImage_Mysterious");
  if (thumbnail) image->texture = cover->texture = thumbnail;
  // Until there is a thumbnail the card's placeholder shows through.
  image->SetEnabled(static_cast<bool>(image->texture));
  cover->SetEnabled(static_cast<bool>(cover->texture));
  cover->Child("Mark")->SetActive(static_cast<bool>(cover->texture));

  const GameConfiguration& model = GameConfiguration::Instance();
  // A null picture ends the test before its PuzzleSid is read. A mysterious picture that has been
  // finished is shown uncovered.
  cover->object->SetActive(picture && !model.GetOneIsFinishOver(picture->PuzzleSid) &&
                           model.GetOneIsMysterious(picture->PuzzleSid));
  ShowLoading(true);
}

}  // namespace devava
