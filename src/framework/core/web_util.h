#pragma once

#include <string>

#include "engine/core/singleton.h"
#include "platform/web_view.h"

namespace devava::zorvan {

enum class OpenMode { Inner, Outer };

/// Opens pages in the one in-app web view, or in the system's browser.
class WebUtil : public Singleton<WebUtil> {
 public:
  /// For `Inner`, an address that does not start with "http" names an .html page of the read-only data folder, which
  /// needs a .jpg and a .js of the same name beside it, and brings the stylesheets that it links beside it. If that
  /// page cannot be had, the view stays open and empty.
  static void OpenUrl(const std::string& url, OpenMode mode);
  static bool WebViewIsDisplaying() { return Instance().view != nullptr; }
  static void Close();
  /// Only while a view is displaying.
  static void SetMargins(int left, int top, int right, int bottom, bool relative);

 private:
  void Visit(const std::string& url);
  platform::WebView::Options ViewOptions();

  Handle<platform::WebView> view;
};

}  // namespace devava::zorvan
