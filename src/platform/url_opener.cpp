/*
 * Journals an address before handing it to SDL, so the journal line stands even when the desktop
 * is off or refuses it.
 */
#include "platform/url_opener.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "platform/journal.h"

namespace devava::platform {

void UrlOpener::Open(const std::string& url) {
  Journal::Write("system", "open_url", url);
  HandToDesktop(url);
}

void UrlOpener::HandToDesktop(const std::string& url) {
  if (Instance().desktop && SDL_OpenURL(url.c_str()) != 0) logging::Warning("Cannot open {}: {}", url, SDL_GetError());
}

}  // namespace devava::platform
