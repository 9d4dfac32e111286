/*
 * Takes a URL from the waiting queue to the running set and, if the transfer succeeds, into the
 * cache, while its callers are held in maps under the same URL. CastTask starts at most one
 * transfer per call; it runs when a URL is queued and when a transfer ends, which keeps the queue
 * moving. Texture callers have their own map, and one shared callback stands for them in the
 * general one.
 */
#include "catalogue/client/down_load_util.h"

#include <algorithm>

#include "app/coroutine_manger.h"
#include "engine/core/log.h"
#include "engine/net/http.h"
#include "pictures/texture_utility.h"

namespace devava {
namespace {

constexpr size_t kMostAtOnce = 4;
constexpr double kTimeOutSeconds = 5;

template <class Caller>
void Remove(std::vector<Caller>& callers, const Caller& caller) {
  std::erase_if(callers, [&](const Caller& other) { return other.Is(caller); });
}

template <class Caller>
void AddOnce(std::vector<Caller>& callers, Caller caller) {
  if (std::ranges::none_of(callers, [&](const Caller& other) { return other.Is(caller); })) callers.push_back(caller);
}

}  // namespace

void DownLoadUtil::Download(const std::string& url, Downloaded done, bool asTexture) {
  if (m_cacheDownload.contains(url)) return done(m_cacheDownload.at(url));
  // An existing entry keeps its first asTexture, whatever later callers pass.
  AddOnce(m_taskCallBack.try_emplace(url, TaskInfo{asTexture}).first->second.m_callBacks, std::move(done));
  if (m_curDownloadTask.contains(url) || std::ranges::count(m_waitDownloadTask, url)) return;
  m_waitDownloadTask.push_back(url);
  CastTask();
}

void DownLoadUtil::DownloadTexture(const std::string& url, TextureDownloaded done) {
  // Must come before Download, which calls back at once if the URL is cached.
  AddOnce(m_texCallBack[url], std::move(done));
  Download(url, forTextureCallers, true);
}

void DownLoadUtil::RemoveHandle(const std::string& url) {
  m_taskCallBack.erase(url);
  m_texCallBack.erase(url);
  std::erase(m_waitDownloadTask, url);
}

void DownLoadUtil::RemoveHandle(const std::string& url, const Downloaded& caller) {
  const auto task = m_taskCallBack.find(url);
  if (task == m_taskCallBack.end()) return;
  Remove(task->second.m_callBacks, caller);
  if (task->second.m_callBacks.empty()) m_taskCallBack.erase(task);
}

void DownLoadUtil::RemoveTexTask(const std::string& url) { m_texCallBack.erase(url); }

void DownLoadUtil::RemoveTexTask(const std::string& url, const TextureDownloaded& caller) {
  if (m_texCallBack.contains(url)) Remove(m_texCallBack.at(url), caller);
}

void DownLoadUtil::CastTask() {
  if (m_waitDownloadTask.empty() || m_curDownloadTask.size() >= kMostAtOnce) return;
  const std::string url = m_waitDownloadTask.front();
  m_waitDownloadTask.pop_front();
  m_curDownloadTask.insert(url);
  CoroutineManger::Start(this, RealDownload(url));
}

// Takes the URL by value, since CastTask's local string is gone while this routine waits.
Routine DownLoadUtil::RealDownload(std::string url) {
  // Read before the wait, because RemoveHandle may drop the entry meanwhile.
  const bool asTexture = m_taskCallBack.contains(url) && m_taskCallBack.at(url).asTexture;
  HttpGet request(url);
  RealSeconds timeOut(kTimeOutSeconds);
  co_await Until([&] { return request.IsOver() || timeOut.IsOver(); });

  // A time-out leaves a default response, which counts as a failure.
  if (HttpResponse response = request.IsOver() ? request.await_resume() : HttpResponse(); response.Succeeded()) {
    const Texture picture = asTexture ? TextureUtility::DeCodeTexture(response.body) : nullptr;
    HandleDownload({url, std::move(response.body), picture ? Texture(picture.Pixels(), url) : nullptr});
  }
  // After a failure this drops the callers unanswered, so a later Download starts afresh.
  RemoveHandle(url);
  // Must precede CastTask: with four running, it would still count four and start nothing.
  m_curDownloadTask.erase(url);
  CastTask();
}

void DownLoadUtil::HandleDownload(DownCache download) {
  const std::string url = download.url;
  // Cached before the callers run, so one that asks again for this URL is answered from memory.
  const DownCache& kept = m_cacheDownload.try_emplace(url, std::move(download)).first->second;
  // Taking the entry out first lets a caller add or remove handles without disturbing this loop.
  if (const auto task = m_taskCallBack.extract(url)) {
    for (const auto& caller : task.mapped().m_callBacks) caller(kept);
  }
  logging::Info("download end : {}", url);
}

void DownLoadUtil::CallTextureCallers(const DownCache& download) {
  if (const auto callers = m_texCallBack.extract(download.url)) {
    for (const auto& caller : callers.mapped()) caller(download.tex, download.url);
  }
}

}  // namespace devava
