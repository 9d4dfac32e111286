#pragma once

#include <string>

#include "engine/scene/component.h"

namespace devava::platform {

/// A web page shown inside the game, over everything else. Destroying its object closes it.
class WebView : public Component {
 public:
  struct Options {
    bool transparent = false;
    bool zoom = true;
    /// Each gets the page's message, the error's text or the address.
    Callback<const std::string&> onMessage;
    Callback<const std::string&> onError;
    Callback<const std::string&> onLoaded;
    Callback<const std::string&> onStarted;
    Callback<const std::string&> onHooked;
  };

  /// A new root object that carries a hidden, empty view. platform/local/ defines it.
  static Handle<WebView> Create();

  virtual void Init(Options options) = 0;
  /// Distances from the screen's edges, in pixels of the logical screen.
  virtual void SetMargins(int left, int top, int right, int bottom, bool relative) = 0;
  virtual void SetVisibility(bool visible) = 0;
  /// An "http", "https" or "file://" address, with blanks written as "%20".
  virtual void LoadUrl(const std::string& url) = 0;
  /// Has the page send the message "ua=" followed by its user agent.
  virtual void RequestUserAgent() = 0;
};

}  // namespace devava::platform
