#include "framework/core/web_util.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/render/screen.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "platform/url_opener.h"

namespace devava::zorvan {
namespace {

bool IsPageName(const std::filesystem::path& page) {
  return page.is_relative() && page.extension() == ".html" && std::count(page.begin(), page.end(), "..") == 0;
}

/// Copies a packaged page with its picture and script into the data folder, and gives the copy's address.
std::optional<std::string> InstallPage(std::filesystem::path page) {
  if (!IsPageName(page)) {
    logging::Error("\"{}\" is not the name of a packaged page", page.string());
    return std::nullopt;
  }
  for (const char* extension : {".jpg", ".js", ".html"}) {
    page.replace_extension(extension);
    const auto bytes = files::Read(Folders::Packaged() / page);
    if (!bytes) logging::Error("Cannot read the packaged file \"{}\"", page.string());
    if (!bytes || !files::Write(Folders::Data() / page, *bytes)) return std::nullopt;
  }
  return "file://" + std::filesystem::absolute(Folders::Data() / page).string();
}

}  // namespace

void WebUtil::OpenUrl(const std::string& url, OpenMode mode) {
  if (mode == OpenMode::Outer) platform::UrlOpener::Open(url);
  if (mode == OpenMode::Inner) Instance().Visit(url);
}

void WebUtil::Close() {
  if (const auto view = std::exchange(Instance().view, nullptr)) view->object->Destroy();
}

void WebUtil::SetMargins(int left, int top, int right, int bottom, bool relative) {
  Instance().view->SetMargins(left, top, right, bottom, relative);
}

void WebUtil::Visit(const std::string& url) {
  if (!view) view = platform::WebView::Create();
  view->Init(ViewOptions());
  view->SetMargins(0, 0, 0, Screen::Height() / 4, false);
  view->SetVisibility(true);
  const auto address = url.starts_with("http") ? url : InstallPage(url);
  if (address) view->LoadUrl(strings::ReplaceAll(*address, " ", "%20"));
}

platform::WebView::Options WebUtil::ViewOptions() {
  using Listener = Callback<const std::string&>;
  const auto logged = [this](std::string_view call) {
    return Listener(this, [call](const std::string& text) { logging::Info("{}[{}]", call, text); });
  };
  const Listener loaded(view, [view = view](const std::string& url) {
    logging::Info("CallOnLoaded[{}]", url);
    view->RequestUserAgent();
  });
  return {.transparent = false,
          .zoom = true,
          .onMessage = logged("CallFromJS"),
          .onError = logged("CallOnError"),
          .onLoaded = loaded,
          .onStarted = logged("CallOnStarted"),
          .onHooked = logged("CallOnHooked")};
}

}  // namespace devava::zorvan
