#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/routine.h"
#include "engine/core/singleton.h"
#include "engine/render/texture.h"

namespace devava {

/// One GIF animation of the cache.
struct OneGifData {
  enum class DecodeState { None, Loading, Finish };

  struct Frame {
    Texture texture;
    float seconds = 0;
  };

  std::vector<Frame> m_gifTextureList;
  DecodeState nowState = DecodeState::None;
  Action ActionFinish;
  /// 0 plays for ever.
  int loopCount = 0;
  int width = 0;
  int height = 0;
};

/// Decoded GIF animations, by key.
class UniGifManger : public Singleton<UniGifManger> {
 public:
  /// Decodes the file in the next frame, unless the key has its frames already, and then calls `finished`. A second
  /// call while it waits replaces the first one's action. After a failure nothing is called, and the key is free again.
  void DeCodeGif(const std::string& key, std::string bytes, Action finished);
  /// Null for a key that was never asked for.
  const OneGifData* Find(const std::string& key) const;

 private:
  Routine Decode(std::string key, std::string bytes);

  std::map<std::string, OneGifData> m_AllGifTexture;
};

}  // namespace devava
