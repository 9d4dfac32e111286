#pragma once

#include "catalogue/records/puzzle_info.h"
#include "screen_kit/home_panel_parent.h"
#include "store/building_puzzle_info.h"

namespace devava {

namespace ui {
class CanvasGroup;
class RawImage;
}  // namespace ui

/// The resume window: floats over the home feed and offers the newest game in progress. It decides in its first frame
/// whether it has anything to offer. Once closed, it stays away until a game is saved again.
class SuspensionPanel : public HomePanelParent {
 public:
  /// Fade it in and out as the feed scrolls.
  void ShowInScene();
  void ShowOutScene() { isshow = false; }

  bool canShow = false;
  /// This showing's page view is still to be reported; the home screen clears it.
  bool NeedSendFirstShow = true;

 protected:
  void OnWake() override;
  void OnEnable() override { NeedSendFirstShow = true; }
  void OnStart() override { canShow = SetData(); }
  void OnUpdate() override;
  void OnDisable() override;

 private:
  bool SetData();
  /// The home screen shows its feed.
  bool OnFeed() const;
  void KeepThumbnail();
  void PlayGame();
  void SuspensionClose(bool fromUser);

  Handle<ui::CanvasGroup> fade;
  Handle<ui::RawImage> SuspensionImage;
  std::shared_ptr<BuildingPuzzleInfo> buildingPuzzleInfo;
  PuzzleInfoPtr needShowPuzzle;
  /// Fading in, or else out.
  bool isshow = true;
  double nextThumbnailRequest = 0;
};

}  // namespace devava
