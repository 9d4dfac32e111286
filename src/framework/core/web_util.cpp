#include "framework/core/web_util.h"

#include <pugixml.hpp>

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

/// A stylesheet that a page may link: a file beside it, named without a folder or a scheme.
bool IsStylesheetName(std::string_view name) {
  return name.ends_with(".css") && !name.starts_with('.') && name.find_first_of(":/\\?#%") == std::string_view::npos;
}

/// Copies the stylesheets that a page links from beside the packaged page to beside its copy. A link to any other place
/// is left out, and the page reads without it.
void InstallStylesheets(const std::filesystem::path& page, std::string_view html) {
  pugi::xml_document document;
  if (!document.load_buffer(html.data(), html.size())) return;
  for (const pugi::xpath_node& link : document.select_nodes("/html/head/link[@rel='stylesheet']")) {
    const std::string_view name = link.node().attribute("href").value();
    const std::filesystem::path sheet = page.parent_path() / name;
    const auto bytes = IsStylesheetName(name) ? files::Read(Folders::Packaged() / sheet) : std::nullopt;
    if (!bytes || !files::Write(Folders::Data() / sheet, *bytes)) {
      logging::Error("\"{}\" links the stylesheet \"{}\", which is not a packaged file beside it", page.string(), name);
    }
  }
}

/// Copies a packaged page with its picture, script and stylesheets into the data folder, and gives the copy's address.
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
    if (page.extension() == ".html") InstallStylesheets(page, *bytes);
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
