#pragma once

#include <string>

#include "engine/ui/text.h"
#include "ui_kit/au_to_fade.h"

namespace devava {

/// Puts a text into the notice's first child and shows it for `hold` seconds, after which it fades in `fade`.
inline void ShowNotice(Handle<AuToFade> notice, std::string text, float fade, float hold) {
  notice->object->ChildAt(0)->Get<ui::Text>()->SetText(std::move(text));
  notice->StartFade(1, 0, fade, hold);
}

}  // namespace devava
