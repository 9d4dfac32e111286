/*
 * Makes the engine's own component types known to the registry that is passed in, all in one call.
 * It keeps no state: the headers bring in the types, and their names go to the registry as
 * template arguments.
 */
#include "engine/components.h"

#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/audio/audio_source.h"
#include "engine/input/box_collider.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/image_mask.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/may_overlap.h"
#include "engine/ui/mirror.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_clip.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace devava {

// A new engine component needs its header included above and its type in one of these lists; a
// type that is in none of them is not registered by this call.
void RegisterEngineComponents(ComponentRegistry& registry) {
  // What is drawn
  registry.Add<ui::Canvas, ui::CanvasGroup, ui::Image, ui::ImageMask, ui::RawImage, ui::RectClip, ui::Text>();

  // What is touched
  registry.Add<BoxCollider, ui::Button, ui::InputField, ui::Scrollbar, ui::ScrollView, ui::Toggle>();

  // What moves
  registry.Add<Animator, ParticleSystem, ui::GridLayout, ui::HorizontalLayout, ui::VerticalLayout, ui::Mirror>();

  // What only the screenshots' check reads
  registry.Add<ui::MayOverlap>();

  // What is heard
  registry.Add<AudioSource>();
}

}  // namespace devava
