/*
 * Caches decoded GIFs by key and runs each decode as a coroutine. The state in the cache entry
 * steers it: None starts a decode, Loading lets a new request just swap the callback, and Finish
 * answers at once.
 */
#include "pictures/uni_gif_manger.h"

#include "app/coroutine_manger.h"
#include "app/debug_my.h"
#include "engine/render/image_codec.h"

namespace devava {
namespace {

using State = OneGifData::DecodeState;

AnimatedImage FramesOrNone(std::string_view bytes) {
  try {
    return DecodeGif(bytes);
  } catch (const ImageError&) {
    return {};
  }
}

}  // namespace

void UniGifManger::DeCodeGif(const std::string& key, std::string bytes, Action finished) {
  if (m_AllGifTexture.contains(key)) DeBug_My::Log("Gif 已存在 key:{}", key);
  OneGifData& gif = m_AllGifTexture[key];
  if (gif.nowState == State::Finish) return finished();

  gif.ActionFinish = std::move(finished);
  // The exchange marks the entry as loading and yields its former state, so one decode runs per
  // key. While one is running, the bytes of a further call are dropped.
  if (std::exchange(gif.nowState, State::Loading) == State::None) {
    CoroutineManger::Start(this, Decode(key, std::move(bytes)));
  }
}

const OneGifData* UniGifManger::Find(const std::string& key) const {
  const auto found = m_AllGifTexture.find(key);
  return found == m_AllGifTexture.end() ? nullptr : &found->second;
}

Routine UniGifManger::Decode(std::string key, std::string bytes) {
  co_await NextFrame();
  OneGifData& gif = m_AllGifTexture[key];
  AnimatedImage decoded = FramesOrNone(bytes);
  if (decoded.frames.empty()) {
    DeBug_My::LogError("Gif texture get error.");
    gif.nowState = State::None;
    co_return;
  }
  gif.loopCount = decoded.loopCount;
  // The size is read before the loop below moves the bitmaps away.
  gif.width = decoded.frames[0].bitmap.Width();
  gif.height = decoded.frames[0].bitmap.Height();
  for (auto& frame : decoded.frames) gif.m_gifTextureList.push_back({Texture(std::move(frame.bitmap)), frame.seconds});
  // Set before the callback, so that a DeCodeGif call for this key from inside it finds the frames
  // ready.
  gif.nowState = State::Finish;
  gif.ActionFinish();
}

}  // namespace devava
