#pragma once

#include <deque>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/routine.h"
#include "engine/core/singleton.h"
#include "engine/render/texture.h"

namespace devava {

/// A general download queue. The callers of one URL share a request, four requests run at once, and a finished
/// download is answered from memory for the rest of the run. One that fails or takes over 5 seconds calls nobody.
/// A caller is known by its callback: a copy of it is the same caller.
class DownLoadUtil : public Singleton<DownLoadUtil> {
 public:
  struct DownCache {
    std::string url;
    std::string data;
    /// Only if the download was first asked for as a texture.
    Texture tex;
  };
  using Downloaded = Callback<const DownCache&>;
  using TextureDownloaded = Callback<Texture, const std::string& /*url*/>;

  void Download(const std::string& url, Downloaded done, bool asTexture = false);
  /// The texture is none for a GIF, and for what is no picture.
  void DownloadTexture(const std::string& url, TextureDownloaded done);

  /// Drops every caller and, unless it has started, the download.
  void RemoveHandle(const std::string& url);
  /// These drop callers only; the download goes on.
  void RemoveHandle(const std::string& url, const Downloaded& caller);
  void RemoveTexTask(const std::string& url);
  void RemoveTexTask(const std::string& url, const TextureDownloaded& caller);

 private:
  struct TaskInfo {
    bool asTexture = false;
    std::vector<Downloaded> m_callBacks;
  };

  void CastTask();
  Routine RealDownload(std::string url);
  void HandleDownload(DownCache download);
  void CallTextureCallers(const DownCache& download);

  std::unordered_map<std::string, DownCache> m_cacheDownload;
  std::unordered_map<std::string, TaskInfo> m_taskCallBack;
  std::unordered_map<std::string, std::vector<TextureDownloaded>> m_texCallBack;
  std::deque<std::string> m_waitDownloadTask;
  std::unordered_set<std::string> m_curDownloadTask;
  /// The one caller that stands for all the texture callers of a URL.
  const Downloaded forTextureCallers{this, [this](const DownCache& download) { CallTextureCallers(download); }};
};

}  // namespace devava
