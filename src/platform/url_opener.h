#pragma once

#include <string>

#include "engine/core/singleton.h"

namespace devava::platform {

/// Opens an address outside the game: a web page, a mail or a file.
class UrlOpener : public Singleton<UrlOpener> {
 public:
  /// Journals the address, and hands it to the desktop if that is switched on.
  static void Open(const std::string& url);
  /// The same without the journal line, for a caller that writes its own.
  static void HandToDesktop(const std::string& url);

  /// Off at first. Only the game in its window switches it on.
  static void UseDesktop(bool on) { Instance().desktop = on; }

 private:
  bool desktop = false;
};

}  // namespace devava::platform
