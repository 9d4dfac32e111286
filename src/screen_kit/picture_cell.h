#pragma once

#include <string>
#include <string_view>

#include "app/game_kinds.h"
#include "catalogue/records/puzzle_info.h"
#include "engine/anim/tween.h"
#include "engine/ui/raw_image.h"
#include "screen_kit/home_panel_parent.h"
#include "screen_kit/item_view.h"

namespace devava {

/// Whether the picture must be bought before it can be played.
bool IsLock(const std::string& sid);

/// A cell of any list of pictures, on the template "Prefabs/HomeScene/PictureCell". It shows the thumbnail, progress,
/// price and mystery cover, and walks the tap road: ignored without a thumbnail, the unlock dialog while locked, the
/// continue dialog for a saved game, else the start dialog. A list's own cell class gives its `Kind` and its events.
class PictureCell : public Item_View {
 public:
  struct Kind {
    /// What the start and continue dialogs are told: "home", "list", "daily", ...
    std::string_view source;
    GameReferrer referrer = GameReferrer::NORMAL;
    /// Whether a priced picture shows its price and has to be bought.
    bool testsLock = true;
    /// Whether a mystery picture is covered until it has been finished.
    bool coversMystery = true;
    /// Name the cell in the log: in "<logName>:_puzzleInfosid == ''", and as the caller of the thumbnail's load.
    std::string_view logName;
    std::string_view loadScene;
  };

  /// Binds the cell to a picture. `showIndex` counts from 1. An unknown picture shows the placeholder and ignores taps.
  void SetData(int showIndex, const std::string& sid, Handle<HomePanelParent> owner);
  /// Frees the picture's thumbnail and shows the placeholder: for a cell that leaves its list's window.
  void ClearImage();
  /// Shows the placeholder, leaving the thumbnail in memory.
  void Recovery();

  using Item_View::PlayGame;
  void PlayGame(bool fromUser) override;
  /// Shrinks the price away.
  void UnLockAnimation() override;
  std::string OfferedSid() const override { return puzzleInfosid; }
  void PlayBought(const std::string& sid) override { Open(sid, false); }

  /// A list's clear callback: `ClearImage` on the cell of that object, if it has one.
  static void ClearPuzzleImage(Handle<Object> cell);

  int ShowIndex = -1;
  /// Null for an unknown picture.
  PuzzleInfoPtr puzzleInfo;

 protected:
  enum class Progress { New, Building, Finished };

  explicit PictureCell(const Kind& kind) : kind(kind) {}

  /// Shows what only this kind of cell has, at the end of every binding.
  virtual void OnBound(Progress) {}
  /// Reports a tap that the cell takes, before anything opens; one that has opened the unlock dialog.
  virtual void ReportTap(bool /*fromUser*/) {}
  virtual void ReportLockedTap() {}

  /// A subclass that overrides this calls it too.
  void OnUpdate() override;

  std::string puzzleInfosid;
  Handle<HomePanelParent> panel;
  /// The thumbnail.
  Handle<ui::RawImage> photo;

 private:
  void Open(std::string sid, bool fromUser);
  void LoadingResource();
  Progress ShowProgress();
  void ShowPrice();
  void GetPthotImage();
  void ShowItemImage();
  /// The image that the player sees: the cover while there is one, else the photo.
  Handle<ui::RawImage> Face() const;

  Kind kind;
  Handle<ui::RawImage> mMysteriousMaterial;
  Handle<Object> BuildingImage;
  Handle<Object> CoinCost;
  Texture NoShowSprite;
  Tween photoFade;
  Tween priceShrink;
  bool isNeedRefreshPhotoDoFade = true;
  /// The thumbnail is to be read in a later frame.
  bool waitsToRead = false;
  /// Seconds to the next look at a missing thumbnail.
  float timeer = 5;
};

}  // namespace devava
