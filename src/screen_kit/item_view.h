#pragma once

#include "engine/scene/component.h"

namespace devava {

/// Whatever offers a picture and can start it: all that an unlock dialog knows of the cell that opened it. The cells of
/// lists derive from `PictureCell`, which does the work.
class Item_View : public Component {
 public:
  /// `fromUser` is false when code replays the tap after an unlock.
  virtual void PlayGame(bool /*fromUser*/) {}
  /// The same for the win screen's cards.
  virtual void PlayGame() {}
  virtual void UnLockAnimation() {}
  /// The id of the picture on offer now; a list may rebind its cell at any time.
  virtual std::string OfferedSid() const { return {}; }
  /// Opens a picture that was bought through this cell, which has since been rebound to another.
  virtual void PlayBought(const std::string& /*sid*/) {}
};

}  // namespace devava
