#include "engine/core/dispatcher.h"
#include "engine/core/strings.h"
#include "engine/scene/layout.h"
#include "engine/storage/files.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "platform/local/page_text.h"
#include "platform/web_view.h"

namespace devava::platform {
namespace {

constexpr std::string_view kFileScheme = "file://";

/// The alignment of a block of a page that reads from right to left.
ui::Text::Align FromRight(ui::Text::Align align) {
  using enum ui::Text::Align;
  switch (align) {
    case TopLeft: return TopRight;
    case Left: return Right;
    case BottomLeft: return BottomRight;
    default: return align;
  }
}

/// Shows the text of a page on this machine. It fetches nothing: of any other page it shows only the address.
class LocalWebView : public WebView {
 public:
  void Init(Options newOptions) override { options = std::move(newOptions); }
  void SetVisibility(bool visible) override { object->SetActive(visible); }

  void SetMargins(int left, int top, int right, int bottom, bool) override {
    const float scale = Get<ui::Canvas>()->ScaleFactor();
    Child("Page")->Stretch(
        {.left = left / scale, .bottom = bottom / scale, .right = right / scale, .top = top / scale});
  }

  void LoadUrl(const std::string& url) override {
    Post(this, [this, url] { Load(url); });
  }

  void RequestUserAgent() override {
    Post(this, [this] { options.onMessage("ua=DevavaPuzzle"); });
  }

 private:
  void Load(const std::string& url) {
    options.onStarted(url);
    const auto html = url.starts_with(kFileScheme)
                          ? files::Read(strings::ReplaceAll(url.substr(kFileScheme.size()), "%20", " "))
                          : std::nullopt;
    if (html) {
      Show(ReadPageText(*html));
      options.onLoaded(url);
    } else {
      Show({.blocks = {{"h2", "This page cannot be shown here"}, {"p", url}}});
      options.onError("Cannot show " + url);
    }
  }

  void Show(const PageText& page) {
    const auto view = Child<ui::ScrollView>("Page/ScrollView");
    for (const Handle<Object>& old : view->content->Children()) old->DestroyNow();
    for (const PageBlock& block : page.blocks) {
      const auto text = Child("Styles/" + block.element)->Clone(view->content)->Get<ui::Text>();
      text->SetText(block.text);
      if (page.rightToLeft) {
        // Each block reads from the right, though it opens with a Latin name or a figure.
        text->direction = TextDirection::RightToLeft;
        text->align = FromRight(text->align);
      }
    }
    view->SetVerticalPosition(1);
  }

  Options options;
};

}  // namespace

Handle<WebView> WebView::Create() { return Instantiate("Prefabs/Platform/WebView")->Add<LocalWebView>(); }

}  // namespace devava::platform
