#include "screen_kit/picture_cell.h"

#include "app/debug_my.h"
#include "app/scene_utils.h"
#include "engine/core/random.h"
#include "engine/core/singleton.h"
#include "engine/core/time.h"
#include "engine/storage/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "model/game_configuration.h"

namespace devava {
namespace {

constexpr std::string_view kPlaceholder = "UITexture/Home/All/NoShowImage";
constexpr float kFadeSeconds = 0.75f;
constexpr float kPriceShrinkSeconds = 1.2f;
constexpr float kRetrySeconds = 5;
constexpr float kRetrySpread = 2;

/// Reading a thumbnail from the store decodes it, and a fling brings in a whole row of cells at once: each frame, one
/// cell reads, and the others wait for a later frame.
struct ReadingTurn : Singleton<ReadingTurn> {
  int64_t lastFrame = -1;
};
bool TakeReadingTurn() { return std::exchange(ReadingTurn::Instance().lastFrame, Time::Frame()) != Time::Frame(); }

}  // namespace

bool IsLock(const std::string& sid) {
  GameConfiguration& game = GameConfiguration::Instance();
  const PuzzleInfoPtr picture = game.GetOnePuzzleInfo(sid);
  return picture && picture->BasePrice != 0 && !game.GetOneIsUnLock(sid);
}

void PictureCell::LoadingResource() {
  if (photo) return;
  photo = Child<ui::RawImage>("EveryItem/ShowImage");
  mMysteriousMaterial = photo->Child<ui::RawImage>("ShowImage_Mysterious");
  BuildingImage = Child("EveryItem/BuildingImage");
  CoinCost = Child("EveryItem/CoinCost");
  Child<ui::Button>("EveryItem")->onClick.Set(this, [this] { PlayGame(true); });
  NoShowSprite = resources::LoadTexture(kPlaceholder);
}

void PictureCell::SetData(int showIndex, const std::string& sid, Handle<HomePanelParent> owner) {
  LoadingResource();
  if (sid.empty()) DeBug_My::LogError("{}:_puzzleInfosid == ''", kind.logName);

  const GameConfiguration& game = GameConfiguration::Instance();
  isNeedRefreshPhotoDoFade = !puzzleInfo || puzzleInfo->PuzzleSid != sid;
  puzzleInfo = game.GetOnePuzzleInfo(sid);
  puzzleInfosid = sid;
  ShowIndex = showIndex;
  panel = owner;

  // Lists are often rebuilt with the same pictures, which must not cut a fade short.
  const bool covered = kind.coversMystery && !game.GetOneIsFinishOver(sid) && game.GetOneIsMysterious(sid);
  if (isNeedRefreshPhotoDoFade || covered != mMysteriousMaterial->object->IsActiveSelf()) Recovery();
  mMysteriousMaterial->object->SetActive(covered);
  const Progress progress = ShowProgress();
  ShowPrice();
  GetPthotImage();
  OnBound(progress);
}

PictureCell::Progress PictureCell::ShowProgress() {
  const GameConfiguration& game = GameConfiguration::Instance();
  const auto savedGame = game.GetOneBuildingPuzzleInfo(puzzleInfosid);
  const bool finished = game.GetOneIsFinish(puzzleInfosid);
  BuildingImage->SetActive(savedGame || finished);
  BuildingImage->Child("YesImage")->SetActive(finished);
  BuildingImage->Child("Pill")->SetActive(savedGame != nullptr);
  BuildingImage->Child("Num")->SetActive(savedGame != nullptr);
  if (!savedGame) return finished ? Progress::Finished : Progress::New;
  BuildingImage->Child<ui::Text>("Num")->SetText(fmt::format("{}%", std::max(savedGame->finishPersent, 1)));
  return Progress::Building;
}

void PictureCell::ShowPrice() {
  priceShrink.Kill();
  const bool locked = kind.testsLock && IsLock(puzzleInfosid);
  CoinCost->SetScale(1);
  CoinCost->SetActive(locked);
  if (locked) CoinCost->Child<ui::Text>("PuzzleCost")->SetText(std::to_string(puzzleInfo->BasePrice));
}

void PictureCell::UnLockAnimation() {
  priceShrink.Kill();
  priceShrink = tween::Scale(CoinCost, 0, kPriceShrinkSeconds).OnComplete(this, [this] {
    CoinCost->SetActive(false);
    CoinCost->SetScale(1);
  });
}

Handle<ui::RawImage> PictureCell::Face() const {
  return mMysteriousMaterial->object->IsActiveSelf() ? mMysteriousMaterial : photo;
}

void PictureCell::GetPthotImage() {
  ShowItemImage();
  waitsToRead = false;
  if (!puzzleInfo || puzzleInfo->thumbnail) return;
  if (!TakeReadingTurn()) {
    waitsToRead = true;
    return;
  }
  // The answer may find the cell rebound; it then only refreshes the current picture.
  puzzleInfo->GetImageUntilGet(std::string(kind.loadScene), PuzzleInfo::ImageType::Thumbnail, true,
                               {this, [this](GetNetDateType, PuzzleInfoPtr) { ShowItemImage(); }});
}

// Under a mystery cover the photo keeps the placeholder, so nothing shows through while the cover fades in.
void PictureCell::ShowItemImage() {
  if (!puzzleInfo || !puzzleInfo->thumbnail) return Recovery();
  const Handle<ui::RawImage> face = Face();
  if (face->texture == NoShowSprite && isNeedRefreshPhotoDoFade) {
    face->SetAlpha(0);
    photoFade = tween::Fade(Handle<ui::Graphic>(face), 1, kFadeSeconds);
  }
  face->texture = puzzleInfo->thumbnail;
}

void PictureCell::Recovery() {
  LoadingResource();
  photoFade.Kill();
  for (const auto& image : {photo, mMysteriousMaterial}) {
    image->texture = NoShowSprite;
    image->SetAlpha(1);
  }
}

void PictureCell::ClearImage() {
  if (puzzleInfo) puzzleInfo->ClearImage(PuzzleInfo::ImageType::Thumbnail);
  Recovery();
}

void PictureCell::ClearPuzzleImage(Handle<Object> cell) {
  if (const auto view = Object::Part<PictureCell>(cell)) view->ClearImage();
}

void PictureCell::OnUpdate() {
  if (!puzzleInfo) return;
  if (waitsToRead) return GetPthotImage();
  timeer -= Time::Delta();
  // Thumbnails are shared: another screen may have freed the one on show.
  const bool freedElsewhere = !Face()->texture;
  if (timeer > 0 && !freedElsewhere) return;
  timeer = kRetrySeconds + Random::Real(0, kRetrySpread);
  if (freedElsewhere || Face()->texture == NoShowSprite) GetPthotImage();
}

void PictureCell::PlayGame(bool fromUser) {
  // A replayed tap has been paid for, so it does not wait for a thumbnail that was freed meanwhile.
  if (!puzzleInfo || (fromUser && !puzzleInfo->thumbnail)) return;
  ReportTap(fromUser);
  if (kind.testsLock && IsLock(puzzleInfosid)) {
    panel->ShowUnLock(puzzleInfosid, this);
    return ReportLockedTap();
  }
  Open(puzzleInfosid, fromUser);
}

void PictureCell::Open(std::string sid, bool fromUser) {
  // The return point belongs to the game that the home screen is already on its way into.
  if (SceneUtils::AlreadyJump()) return;
  panel->SaveCurrentSceneData();
  panel->StartOrContinue(sid, std::string(kind.source), kind.referrer, fromUser);
}

}  // namespace devava
