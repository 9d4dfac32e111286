#pragma once

#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "model/bg_style_data.h"

namespace devava {

class ThemeFrame;

/// Puts a style's pictures onto the play scene. Where a picture or a part of the scene is missing, what is shown stays.
class ChangeBGEngine {
 public:
  void ChangeBG(const BGStyleDataPtr& style);

 private:
  /// Looks up the parts that are unknown or have gone with their scene.
  void FindObject();

  Handle<ui::RawImage> GameBG;
  /// The theme's art round the board, where the background's own would be out of sight.
  Handle<ThemeFrame> ThemeArt;
  Handle<ui::Image> GridPanel;
  Handle<ui::Image> DownListImage;
  Handle<ui::Image> ShowImagePanel_PreviewBGImage;
};

}  // namespace devava
