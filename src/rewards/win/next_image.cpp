/*
 * Fills a card from a picture's record and the saved game, and decides what a tap does. SetData
 * supplies the callback and scene that a tap needs, and ShowContent supplies the picture that the
 * other methods read. A tap leads to the unlock offer while the picture is locked, and otherwise
 * through PlayGame to the callback with the card's position.
 */
#include "rewards/win/next_image.h"

#include "engine/ui/mirror.h"
#include "engine/ui/text.h"
#include "i18n/locale_forms.h"
#include "model/game_configuration.h"
#include "rewards/win/shown_picture.h"
#include "rewards/win/win_scene_script.h"

namespace devava {
namespace {

// Each is a shadow, with the text itself as its child.
constexpr char kDay[] = "Mask/Date_Shadow";
constexpr char kMonth[] = "Mask/Month_Shadow";

// Inactive texts are included because ShowDate switches "Mask" off for pictures that aren't daily,
// and their sizes must still be settable.
auto TextsOf(Handle<Object> shadow) { return shadow->GetAllInDescendants<ui::Text>(Inactive::Include); }

}  // namespace

void NextImage::OnWake() {
  Get<ui::Button>()->onClick.Set(this, [this] { DoAction(); });
}

void NextImage::ReSetSize(int cards) {
  // Other card counts leave the layout's sizes as they are. Two cards get the larger texts; three
  // and four share the smaller ones.
  if (cards < 2 || cards > 4) return;
  for (const auto& text : TextsOf(Child(kDay))) text->size = cards == 2 ? 56 : 46;
  for (const auto& text : TextsOf(Child(kMonth))) text->size = cards == 2 ? 36 : 30;
  if (cards == 4) Child("Image")->SetAnchoredPosition({ui::Mirror::Along(*Child("Image"), 5), -5});
}

void NextImage::SetData(Callback<int> play, int position, Handle<WinSceneScript> scene) {
  clickAction = std::move(play);
  mPos = position;
  winScene = scene;
}

// `puzzle` must not be null, as its thumbnail is read at once.
void NextImage::ShowContent(PuzzleInfoPtr puzzle) {
  shown = std::move(puzzle);
  const auto cover = Child<ui::RawImage>("Image_Mysterious");
  for (const auto& image : {Get<ui::RawImage>(), cover}) ShowIn(image, shown->thumbnail);
  auto& game = GameConfiguration::Instance();
  const std::string& sid = shown->PuzzleSid;
  game.GetBuildingPuzzleInfo();
  // A finished picture has its cover removed even if it is a mysterious one.
  cover->object->SetActive(!game.GetOneIsFinishOver(sid) && game.GetOneIsMysterious(sid));
  ShowProgress();
  ShowDate();
  Child("Event")->SetActive(game.GetOneIsActivity_AllActivity(sid));
  SetCoinCost();
}

void NextImage::ShowProgress() {
  const auto saved = GameConfiguration::Instance().GetOneBuildingPuzzleInfo(shown->PuzzleSid);
  Child("Image")->SetActive(saved != nullptr);
  // A picture that has been saved at 0% shows 1%, so that it reads as started.
  if (saved) Child<ui::Text>("Image/Num")->SetText(fmt::format("{}%", std::max(saved->finishPersent, 1)));
}

void NextImage::ShowDate() {
  const auto& game = GameConfiguration::Instance();
  const bool daily = game.GetOneIsDaily(shown->PuzzleSid);
  Child("Mask")->SetActive(daily);
  if (!daily) return;
  const DailyDate date = game.GetDailyDateByPuzzleInfo(shown->PuzzleSid);
  for (const auto& text : TextsOf(Child(kDay))) text->SetText(fmt::format("{:02}", date.day));
  for (const auto& text : TextsOf(Child(kMonth))) text->SetText(ShownDates::Active().ShortMonth(date.month));
  StackDayAndMonth(Child(kDay), Child(kMonth));
}

// Also run by UnLockAnimation, which takes the price away once the picture is unlocked.
void NextImage::SetCoinCost() {
  const bool locked = IsLock_Free();
  Child("CoinCost")->SetActive(locked);
  if (locked) Child<ui::Text>("CoinCost/PuzzleCost")->SetText(std::to_string(shown->BasePrice));
}

bool NextImage::IsLock_Free() const {
  // A price of 0 means free, whatever the unlock record says. A card without a picture counts as
  // not locked, so DoAction has to check for that itself.
  return shown && shown->BasePrice != 0 && !GameConfiguration::Instance().GetOneIsUnLock(shown->PuzzleSid);
}

void NextImage::DoAction() {
  // A card whose picture has not come yet has nothing to start.
  if (!shown) return;
  if (IsLock_Free()) return winScene->ShowUnLock(shown->PuzzleSid, this);
  PlayGame();
}

}  // namespace devava
