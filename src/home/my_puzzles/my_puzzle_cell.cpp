/*
 * Shows the pictures that the player has begun or finished, and fetches those the catalogue lacks.
 * The two concrete cells differ only in the labels they pass to MyPuzzleCell. Binding a cell sets
 * its date stamp and, if the picture is unknown, starts FetchPicture, whose reply calls SetData on
 * the cell again.
 */
#include "home/my_puzzles/my_puzzle_cell.h"

#include "analytics/analytic.h"
#include "analytics/analytic_scene_data.h"
#include "app/coroutine_manger.h"
#include "catalogue/client/httpdata.h"
#include "engine/ui/text.h"
#include "i18n/locale_forms.h"
#include "model/game_configuration.h"

namespace devava {

void FetchPicture(std::string scene, const std::string& sid, Callback<PuzzleInfoPtr> onArrival) {
  const auto onReply = [sid, onArrival](GetNetDateType outcome) {
    GameConfiguration& game = GameConfiguration::Instance();
    // The client adds what has arrived to the model, but not to its index.
    if (outcome == GetNetDateType::GetByNet) game.GetEveryPuzzleInfo();
    // The lookup runs after any outcome, even an error, so a picture that became known in another
    // way meanwhile still counts.
    if (const PuzzleInfoPtr picture = game.GetOnePuzzleInfo(sid)) onArrival(picture);
  };
  CoroutineManger::Start(httpdata::Instance().GetOneImageData(std::move(scene), sid, {onArrival.GetOwner(), onReply}));
}

InProgresItem_View::InProgresItem_View()
    : MyPuzzleCell({.source = "myProgress",
                    .logName = "InProgresItem_View",
                    .loadScene = "InprogresItem GetPthotImage",
                    .requestScene = "Inprigres",
                    .clickType = AnalyticSceneData::MyType_Progress}) {}

ComPletedItem_View::ComPletedItem_View()
    : MyPuzzleCell({.source = "myCompelete",
                    .logName = "ComPletedItem_View",
                    .loadScene = "ComPletedItem GetPthotImage",
                    .requestScene = "Completeditem",
                    .clickType = AnalyticSceneData::MyType_Complete}) {}

MyPuzzleCell::MyPuzzleCell(const Page& page)
    : PictureCell({.source = page.source,
                   .testsLock = false,
                   .coversMystery = false,
                   .logName = page.logName,
                   .loadScene = page.loadScene}),
      page(page) {}

void MyPuzzleCell::OnBound(Progress) {
  ShowDateStamp();
  if (!puzzleInfo && !puzzleInfosid.empty()) RequestPicture();
}

void MyPuzzleCell::ShowDateStamp() {
  const GameConfiguration& game = GameConfiguration::Instance();
  const Handle<Object> stamp = photo->Child("DailyText_Group");
  // Set at every binding, off as well as on, because a cell can be bound to another picture later
  // and would keep the old date.
  stamp->SetActive(puzzleInfo && game.GetOneIsDaily(puzzleInfosid));
  if (!stamp->IsActiveSelf()) return;
  const DailyDate date = game.GetDailyDateByPuzzleInfo(puzzleInfosid);
  // Two digits: day 5 reads "05".
  stamp->Child<ui::Text>("DailyName")->SetText(fmt::format("{:02}", date.day));
  stamp->Child<ui::Text>("DailyMonth")->SetText(ShownDates::Active().ShortMonth(date.month));
  StackDayAndMonth(stamp->Child("DailyName"), stamp->Child("DailyMonth"));
}

void MyPuzzleCell::RequestPicture() {
  const auto onArrival = [this, sid = puzzleInfosid](PuzzleInfoPtr) {
    // The cell may have been bound to another picture while the request ran. If it asked for A and
    // now shows B, the reply for A is dropped instead of replacing B.
    if (sid == puzzleInfosid) SetData(ShowIndex, sid, panel);
  };
  FetchPicture(std::string(page.requestScene), puzzleInfosid, {this, onArrival});
}

// Taps by the player and by code are reported alike.
void MyPuzzleCell::ReportTap(bool) { Analytic::MyItem_Click(puzzleInfosid, page.clickType); }

}  // namespace devava
