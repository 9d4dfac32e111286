/*
 * Supplies what the home feed adds to PictureCell: the names under which it logs and loads, the
 * mark of today's push, and the events for taps.
 */
#include "home/feed/gallery_item_view.h"

#include "analytics/analytic.h"
#include "model/game_configuration.h"

namespace devava {

GalleryItem_View::GalleryItem_View()
    : PictureCell({.source = "home", .logName = "GalleryItem_View", .loadScene = "Galleryitem GetPthotImage"}) {}

void GalleryItem_View::OnBound(Progress progress) {
  const bool pushedToday = GameConfiguration::Instance().IsNewPuzzlePushedOut_HomeOrder(puzzleInfosid);
  // The mark is set both ways, so a cell bound again to another picture loses it.
  Child("EveryItem/ToDayPushImage")->SetActive(progress == Progress::New && pushedToday);
}

void GalleryItem_View::ReportTap(bool fromUser) {
  // Taps that the player did not make send no event. For the rest "mystery" wins over the price,
  // so a free mysterious picture is reported as "mystery".
  if (!fromUser) return;
  const GameConfiguration& game = GameConfiguration::Instance();
  const char* price = game.GetOneIsFree(puzzleInfosid) ? "free" : "coin";
  Analytic::HomeItem_Click(ShowIndex, puzzleInfosid, game.GetOneIsMysterious(puzzleInfosid) ? "mystery" : price);
}

void GalleryItem_View::ReportLockedTap() { Analytic::UnLockPuzzle_HomeClick(puzzleInfosid, ShowIndex); }

}  // namespace devava
