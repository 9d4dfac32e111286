#include "engine/core/dispatcher.h"
#include "platform/web_view.h"

namespace devava::platform {
namespace {

// INTERIM: answers its callbacks but shows no page.
class LocalWebView : public WebView {
 public:
  void Init(Options newOptions) override { options = std::move(newOptions); }
  void SetMargins(int, int, int, int, bool) override {}
  void SetVisibility(bool visible) override { object->SetActive(visible); }

  void LoadUrl(const std::string& url) override {
    Post(this, [this, url] {
      options.onStarted(url);
      options.onLoaded(url);
    });
  }

  void RequestUserAgent() override {
    Post(this, [this] { options.onMessage("ua=DevavaPuzzle"); });
  }

 private:
  Options options;
};

}  // namespace

Handle<WebView> WebView::Create() { return Object::Create("WebViewObject")->Add<LocalWebView>(); }

}  // namespace devava::platform
