#pragma once

#include <string>
#include <string_view>

#include "catalogue/records/categorys.h"
#include "engine/input/pointer_event.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "rewards/coins/offer.h"

namespace devava {

class Animator;
class ShengDanJie_Shu_2021_Activity;
class ShuFestivalPage;

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

/// The header of one stage of a vertical festival page: its title, "Stage {0}", its picture, and a connector that runs
/// down past the stage's rows of puzzles to the next header. While a stage has no puzzles yet and its header is in
/// view, it asks for them, waiting twice as long each time. A drag that starts on it does not scroll the list.
class ShuStageHeader : public Component, public IDrag {
 public:
  void SetTagName(int groupIndex, CategorysPtr stage, Handle<ShuFestivalPage> page);
  void OnDrag(const PointerEvent& /*event*/) override {}

  CategorysPtr mCategorys;
  int mGroup_Index = 0;

 protected:
  struct Rules {
    /// The connector reaches this far beyond the stage's rows.
    float connectorExtra = 0;
    /// Names the request for a stage's puzzles in the log.
    std::string_view fetchKey;
  };
  explicit ShuStageHeader(Rules rules) : rules(rules) {}

  void OnWake() override { FindObject(); }
  void OnEnable() override;
  void OnUpdate() override;
  virtual void FindObject();
  /// Redraws the header from the bound stage and the player's progress.
  virtual void InitShow();

  Handle<ShuFestivalPage> page;
  Handle<ui::Image> mTitleImage;
  Handle<ui::Text> mTitleName;
  Handle<ui::Text> mStageName;
  Handle<ui::Image> mShuImage;

 private:
  bool InView() const;

  const Rules rules;
  float timer = 0;
  int getNetCount = 0;
};

/// Halloween: a stage header greys itself while its stage is locked, and shows its number large while it is not.
class WanShengJie_2021_Activity_PuzzleGroup : public ShuStageHeader {
 public:
  WanShengJie_2021_Activity_PuzzleGroup();

 protected:
  void FindObject() override;
  void InitShow() override;

 private:
  Handle<Object> mFirstImage;
  Handle<ui::Text> mGroupText;
};

/// Christmas: stages 3 and 5 carry a chest, which gives reward picture 1 or 2 once the stage and all before it are
/// finished. It opens once, however often it is tapped.
class ShengDanJie_Shu_2021_Activity_PuzzleGroup : public ShuStageHeader {
 public:
  ShengDanJie_Shu_2021_Activity_PuzzleGroup();

  void ClickBox();
  /// The chest's reward picture; empty for a stage without a chest, or a picture not known yet.
  std::string GetNeedRewardPuzzle() const;
  bool GetPuzzleIsAlreadyHave() const;

 protected:
  void FindObject() override;
  void InitShow() override;

 private:
  /// 1 or 2; 0 for a stage without one.
  int Chest() const;
  void Open(const std::string& sid);
  Handle<ShengDanJie_Shu_2021_Activity> Christmas() const;

  Handle<ui::Button> mBaoXiang_Btn;
  Handle<ui::Image> mBaoXiang_Img;
  Handle<Animator> shake;
  /// Open while the chest waits to be opened; settled by the opening.
  Offer chest;
};

}  // namespace devava
