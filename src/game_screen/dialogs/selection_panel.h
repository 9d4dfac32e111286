#pragma once

#include "catalogue/records/puzzle_info.h"
#include "config/pieces_count.h"
#include "screen_kit/home_panel_parent.h"
#include "ui_kit/slider_scene.h"

namespace devava {

namespace ui {
class Button;
class Image;
class RawImage;
class Toggle;
}  // namespace ui

class SelectDiff;

/// The start dialog: the chosen picture, its size and rotation, what a win pays, and the way into a new game.
class SelectionPanel : public HomePanelParent {
 public:
  /// Slides in with `GameConfiguration::chooseMapname`; nothing happens when the catalogue lacks that picture.
  void InScene();
  void NoAnimationInScene();
  /// Slides out. With `sendEvent`, the page view of the tab below is reported afterwards.
  void ClosePanel(bool sendEvent);
  /// Notes which page opened the dialog.
  void SetFromScene(std::string_view scene, std::string_view thirdPage);
  /// Also switches rotation off.
  void FindObject() override;

  /// For the carousel: lays the seams of that size over the picture; shows what the current size and rotation pay.
  void ShowMask(PiecesCount size);
  void RefreashReward();

  PuzzleInfoPtr puzzleInfo;
  std::string mFromScene;
  std::string mWentToHomePageScene_Three;

 protected:
  void OnWake() override { FindObject(); }
  void OnUpdate() override;

 private:
  enum class SelectPanelNetState { NoImage, GetingImage, HaveImage };

  void FindParts();
  bool Open();
  void Back();
  void Closed(bool sendEvent);

  bool HasLargeImage() const { return puzzleInfo && puzzleInfo->puzzleImage; }
  void GetImageByNet();
  void RequestLargeImage(std::string scene, bool canByNet);
  Routine WaitSeconds(float seconds);
  void ShowPhoto();
  void ShowButton(SelectPanelNetState state);

  void FromUserIsRoutat(bool on);
  void NotUserIsRoutat(bool on);
  void StartToMap();

  Handle<ui::RawImage> Photo;
  Handle<ui::RawImage> mPhoto_Mysterious;
  Handle<ui::Image> Mask;
  Handle<Object> mReward_BackGround;
  Handle<SelectDiff> carousel;
  Handle<ui::Toggle> IsRoutation;
  Handle<ui::Button> StartButton;
  Handle<ui::Button> ReTryButton;
  SliderScene sliderScene;
  RoutineHandle wait;
  /// When this opening began, and when the large picture came from the network, in seconds of `Clock::Steady`.
  double StartLoadingTime = 0;
  double FinishLoadingTime = 0;
};

}  // namespace devava
