#pragma once

#include <string>

#include "engine/render/texture.h"
#include "engine/ui/button.h"

namespace devava {

class WinSceneScript;

/// Previews the won picture with its watermark and piece count, and saves or shares it as a JPEG. An export that could
/// not be written asks for the storage permission, and is tried once more when the game regains the focus.
class WinSharePanel : public Component {
 public:
  /// Sets the panel up for the game that was just won. The scene shows its toasts.
  void SetData(Handle<WinSceneScript> scene);
  void ShowPanel(bool show);
  void ShowPanel_Immediately(bool show) { object->SetActive(show); }

 protected:
  void OnDisable() override;

 private:
  enum class LastDoSaveOrShare { NoThing, DoSave, DoShare };
  /// A retry reports nothing, asks for no permission, and does not linger.
  enum class Attempt { ByPlayer, Retry };

  void SetUpWatermark();
  void GetPuzzleImage();
  /// The picture as it is exported, made on first use into `cached`.
  Texture GetSaveImage(Texture& cached);

  void StartSave(Attempt attempt);
  void StartShare(Attempt attempt);
  Routine DoSave(Attempt attempt);
  Routine DoShare(Attempt attempt);
  /// Shows the busy overlay, and gives the new file's name.
  std::string BeginExport(LastDoSaveOrShare kind, std::string_view prefix);
  void EndExport(bool saved, Attempt attempt);
  void ReDoSaveOrShare();

  Handle<WinSceneScript> mControl;
  std::string sid;
  int pieceCount = 0;
  Texture source;
  /// Each export composes its own copy of the source, so that no stamp is ever applied twice.
  Texture mNeedSave;
  Texture mNeedShare;
  bool mHaveShuiYin = true;
  /// An export has failed before.
  bool mDenyToBtn = false;
  LastDoSaveOrShare mlastDoSaveOrShare = LastDoSaveOrShare::NoThing;
  RoutineHandle DoSave_Cor;
  RoutineHandle DoShare_Cor;

  Handle<ui::Button> mSaveButton;
  Handle<ui::Button> mShareButton;
  Handle<Object> mShowImage;
  Handle<Object> mSaveShareIng;
};

}  // namespace devava
