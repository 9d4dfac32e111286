#include "engine/components.h"

#include "engine/audio/audio_source.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/image_mask.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_clip.h"
#include "engine/ui/text.h"

namespace devava {

void RegisterEngineComponents(ComponentRegistry& registry) {
  // What is drawn
  registry.Add<ui::Canvas, ui::CanvasGroup, ui::Image, ui::ImageMask, ui::RawImage, ui::RectClip, ui::Text>();

  // What is touched

  // What moves

  // What is heard
  registry.Add<AudioSource>();
}

}  // namespace devava
