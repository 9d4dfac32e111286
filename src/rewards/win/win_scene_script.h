#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/from_jump_scene_data.h"
#include "catalogue/records/puzzle_info.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"

namespace devava {

class AuToFade;
class Item_View;
class NextImage;
class WinBonusPanel;
class WinCoinPanel_Base;
class WinUnLockPanel;

/// Runs the win scene, in one pass: the picture glides from the board into its frame, the bonus box fills, the second
/// win asks for a rating, the coins are claimed, and the page fades in with the next puzzles. The player cannot leave
/// before the coins are settled, and the first way out that is tapped holds.
class WinSceneScript : public Component {
 public:
  /// Leaves for the recommended picture of that index: into its saved game, or to its start dialog at home.
  void NextPuzzle(int index);
  void ShowUnLock(const std::string& sid, Handle<Item_View> card);
  void ClickClose();

  void ShowToast(std::string text);
  void HideToast();
  void PlayParticle_Star(bool on) { mWinParticle_Star->SetActive(on); }

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void SetUpShareButton();
  void SetUpCards();
  void CountWin();

  void FadeCapture(const Texture& capture);
  void FlyPhoto(Vec2 boardPosition);
  void StartPartical_BG();
  /// Has the images show the won picture, once that has loaded.
  void ShowPictureIn(std::vector<Handle<ui::RawImage>> images, std::string caller);

  void DoEvaluate();
  void DoCoinPanel();
  void AfterAD();
  void FillCards();
  void Congratulate();

  /// Leaves, after an interstitial if one may be shown.
  void ShowWinAd(std::string_view scene, const FromJumpSceneData& record);

  /// Null when the catalogue lacks the won picture.
  PuzzleInfoPtr puzzle_Win;
  /// The recommended pictures; an entry can be null.
  PuzzleInfoList mPuzzleInfos;
  /// The wins before this one.
  int mNowRewardBonus = 0;
  bool leaving = false;

  Handle<ui::Button> closeButton;
  Handle<ui::RawImage> photo;
  Handle<ui::RawImage> background;
  Handle<AuToFade> toast;
  Handle<Object> mWinParticle_BG;
  Handle<Object> mWinParticle_Star;
  std::vector<Handle<NextImage>> mNextImages;
  Handle<WinCoinPanel_Base> winCoinPanel;
  Handle<WinBonusPanel> winBonusPanel;
  Handle<WinUnLockPanel> _unlockthePuzzlePanel;
};

}  // namespace devava
