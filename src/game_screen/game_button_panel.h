#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "store/stored_rows.h"

namespace devava {

class AuToFade;
class DevavaPuzzleController;
class Piece;
class RewardPanel;
class SettingGame;
class UIScaleManger1;
struct BGStyleData;

/// The bar along the top of a play scene, on "ButtonPanel": back, preview, edge filter, hint and settings. It is the
/// only place where hints and previews are spent, and it stands between the board and the panels that it opens.
class GameButtonPanel : public Component {
 public:
  // The keys of `ShowNotices`
  static constexpr std::string_view kShowIsEdge = "ShowIsEdge";
  static constexpr std::string_view kShowIsNoEdge = "ShowIsNoEdge";
  static constexpr std::string_view kShowNoRoutation = "ShowNoRoutation";

  // For the board

  /// Shows a short notice. An unknown key shows the last text again.
  void ShowNotices(std::string_view key);
  /// Shows at the piece that a tap turns it.
  void ShowFirstRoutation(Handle<Piece> piece);
  bool IsEdge() const { return isEdge; }
  /// Switches the edge filter, with its notice, if it is not in that state already.
  void SetIsEdge(bool on);
  /// Both close the purchase panel; they disable or enable the five buttons.
  void HideAll() { SetButtonsInteractable(false); }
  void ShowAll() { SetButtonsInteractable(true); }
  /// Opens or closes the settings panel, unless the player is panning or zooming.
  void ShowGameSetting(bool open);

  // For the settings panel

  void ShowGameSetting_image(bool willShow);
  const std::string& NowBGStyle() const { return BGStyle; }
  /// Stores and applies the style of that id. An id that no style has leaves the scene as it is.
  void SetNowBGStyle(std::string styleId);
  void SoundOnOff(bool isOn);

  // For the purchase panel

  /// Refreshes both tools' badges.
  void ChangeReward();
  Vec2 TipButtonPosition() const { return tip.icon->object->Position(); }
  Vec2 PreviewButtonPosition() const { return preview.icon->object->Position(); }
  /// Bracket an ad, so that coming back from it does not pause the game.
  void ReadyShowAD();
  void EndShowAD();
  /// Play goes on after a rewarded ad.
  void ADResume();

  /// Each shows a spinner in place of that tool's badge until a rewarded ad is cached, for at most 5 s.
  void TipToLoad() { ToLoad(tip); }
  void PreviewToLoad() { ToLoad(preview); }

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  /// The button of a tool, with its count.
  struct ToolButton {
    /// The parts' names begin with `stem`.
    void Find(Handle<Object> root, const std::string& stem);
    void ShowBalance() const;
    void HideBadge() const;

    UseToolData::ToolName_E tool;
    Handle<ui::Button> button;
    Handle<ui::Image> icon;
    Handle<ui::Image> badge;
    Handle<ui::Text> count;
    Handle<Object> spinner;
  };

  void BindButtons();
  bool UICanClick() const;
  void SetButtonsInteractable(bool on);
  /// Spends one, or else offers a pack of them and answers false.
  bool Spend(const ToolButton& tool);
  void BackHome();
  void DealEdge();
  void Showedge(bool on);
  void DealTip();
  void ToLoad(const ToolButton& tool);
  Routine LoadRewardResult(float maxSeconds);
  void ShowADNoLoadNotices();
  /// Moves the first rotation's caption off the board, onto the top bar, where the board leaves it no room.
  void KeepCaptionOffBoard(Object& caption) const;

  void FindPreview();
  void ShowBigImage(std::string_view from);
  void OpenPreview();
  void ClosePreview();
  void GetShowTexture();

  void CreateSettings();
  void ShowSettingRedPoint();
  void RefreshUI();
  void ShowBG(const BGStyleData& style);
  void MatchBarTo(const BGStyleData& style);

  Handle<DevavaPuzzleController> board;
  Handle<UIScaleManger1> arbiter;
  Handle<RewardPanel> rewardPanel;
  Handle<SettingGame> settings;

  Handle<ui::Button> backButton, edgeButton, settingsButton;
  Handle<ui::Image> edgeIcon, settingsIcon;
  ToolButton tip{UseToolData::ToolName_E::Tip};
  ToolButton preview{UseToolData::ToolName_E::Preview};
  Handle<AuToFade> notice, adNotice;

  /// The preview overlay's background, the holder that is panned and zoomed, and the picture in it.
  Handle<ui::Image> ShowImagePanel;
  Handle<Object> MovePanel;
  Handle<ui::RawImage> ShowImage;

  std::string BGStyle = "1";
  /// The preview has been paid for in this scene.
  bool nowCanPreview = false;
  /// The preview is open.
  bool isshowBG = false;
  /// The preview button is locked, for `timefade` more seconds.
  bool doFadeIng = false;
  float timefade = 0;
  bool isEdge = false;
  bool loadingReward = false;
};

}  // namespace devava
