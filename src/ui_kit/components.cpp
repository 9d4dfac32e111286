/*
 * Registers the kit's component types with the registry that the caller passes in.
 */
#include "ui_kit/components.h"

#include "ui_kit/au_to_fade.h"
#include "ui_kit/button_my.h"
#include "ui_kit/fits_room.h"
#include "ui_kit/header_pill.h"
#include "ui_kit/my_drag.h"
#include "ui_kit/my_on_point.h"
#include "ui_kit/no_net_panel.h"
#include "ui_kit/safe_area_adapt.h"
#include "ui_kit/slider_toggle.h"
#include "ui_kit/small_widgets.h"
#include "ui_kit/two_point_text.h"
#include "ui_kit/ui_panel_zoom.h"
#include "ui_kit/under_line_text.h"

namespace devava {

void RegisterUiKitComponents(ComponentRegistry& registry) {
  // The types are given as template arguments, with no objects made here, so a new component needs
  // its header included above and its name in one of these lists. Transitions such as `FadeScene`
  // derive from `Tracked`, not `Component`, and are not listed.
  registry.Add<AuToFade, MakesWayForNotice, Button_My, MyOnPoint, SliderToggle>();
  registry.Add<TwoPointText, UnderLineText, LineToMidPos, FitsHeight, KeepsScreenScale, KeepsToColumn, appversion,
               boxAnimationEvent>();
  registry
      .Add<AnimEvents, ChangeAnimationTexture, FlashBall, FollowTransFrom, SafeAreaAdapt, SelfRotation, ShowImage>();
  registry.Add<UiPanelZoom, UiPinchZoom, MyDrag, coll>();
  registry.Add<HeaderPill, OnHeaderPill, NoNetPanel, FitsRoom, GivesWay, ScreenBar>();
}

}  // namespace devava
