#pragma once

#include "home/feed/gallery_panel.h"

namespace devava {

// INTERIM: the banner carousel; only what the feed calls, doing nothing.
class BannerControl : public Component {
 public:
  void SetData(Handle<GalleryPanel> /*panel*/) {}
  bool NeedHide() const { return false; }
  void HideAll() {}
  void ReSetTimeCount() {}
};

}  // namespace devava
