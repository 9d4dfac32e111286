/*
 * Hosts the festival pages as one tab of the home screen. An opening request names a festival; its
 * page is looked up among those already made or created from its prefab, then kept in
 * `mActivity_List` and only hidden on closing. OpenTab shows the page before it slides the host
 * in, while ClosePanel slides out first and hides the pages in the callback. `leaving` ties the
 * two together, and the remaining calls are passed on to the pages.
 */
#include "events/core/activity_panel.h"

#include <algorithm>

#include "app/debug_my.h"
#include "config/player_configuration.h"
#include "engine/core/strings.h"
#include "engine/scene/layout.h"
#include "home/home_panel_controler.h"
#include "start/loading/loading_big.h"

namespace devava {
namespace {

using enum Activity_type;

constexpr std::string_view kWanShengJie = "Prefabs/Activity/ActivityPrefabs/WanShengJie/Activity_WanShengJie_2021";
constexpr std::string_view kShengDanJie_Shu =
    "Prefabs/Activity/ActivityPrefabs/ShengDanJie2021/Shu/Activity_ShengDanJie_2021";
constexpr std::string_view kShengDanJie_Heng =
    "Prefabs/Activity/ActivityPrefabs/ShengDanJie2021/Heng/Activity_ShengDanJie_2021_Selection";
constexpr std::string_view kQingRenJie =
    "Prefabs/Activity/ActivityPrefabs/QingRenJie/2021/Activity_QingRenJie_2022_Selection";
constexpr std::string_view kChunJiJieRi =
    "Prefabs/Activity/ActivityPrefabs/ChunJiJieRi/2022/Activity_ChunJiJieRi_2022_Selection";

// One festival has two layouts: "A" or "a" picks the upright one, and any other setting, an empty
// one included, picks the carousel. A festival not listed here gives an empty path.
std::string_view TemplateOf(Activity_type festival) {
  switch (festival) {
    case ActivityName_WanShengJie_2021: return kWanShengJie;
    case ActivityName_ShengDanJie_2021:
      return strings::ToUpper(PlayerConfiguration::Instance().GameActivity_ShengDanJie_2021.Get()) == "A"
                 ? kShengDanJie_Shu
                 : kShengDanJie_Heng;
    case ActivityName_QingRenJie_2022: return kQingRenJie;
    case ActivityName_ChunJiJieRi_2022: return kChunJiJieRi;
    default: return {};
  }
}

}  // namespace

void Activity_Panel::FindObject() {
  HomeTab::FindObject();
  // ShowThisPanel calls this each time, but the slide needs its panel only once.
  if (std::exchange(slidSetUp, true)) return;
  sliderScene.SetPanel(object);
}

// The two overloads of ShowThisPanel do nothing in the base, so a page called through the form it
// does not override would silently stay as it is. On closing, the group name is dropped.
void Activity_Panel::Show(Activity_Base& page, bool isOpen, const std::string& whichCateor_Three, bool sendEvent) {
  if (page.Activity_Name == Activity_DataManger::PageName(ActivityName_WanShengJie_2021)) {
    page.ShowThisPanel(isOpen, sendEvent);
  } else {
    page.ShowThisPanel(isOpen, isOpen ? whichCateor_Three : std::string(), sendEvent);
  }
}

void Activity_Panel::ShowThisPanel(bool isOpen, const std::string& whichCateor_Two,
                                   const std::string& whichCateor_Three, bool sendEvent) {
  FindObject();
  object->SetActive(isOpen);
  // Closing goes to all the pages made so far, open or not, and keeps them for the next opening.
  if (!isOpen) {
    for (const auto& page : mActivity_List) {
      if (page) Show(*page, false, {}, sendEvent);
    }
    return;
  }
  const Activity_type festival = Activity_DataManger::FromPageName(whichCateor_Two);
  const FestivalData* data = Activity_DataManger::Instance().Festival(festival);
  // A name that matches no festival data, or a festival that is not open now, gets no page.
  if (!data || !data->GetNowIs_Open()) return;
  const auto page = std::ranges::find_if(
      mActivity_List, [&](const Handle<Activity_Base>& one) { return one && one->Activity_Name == whichCateor_Two; });
  if (page != mActivity_List.end()) return Show(**page, true, whichCateor_Three, sendEvent);
  Create(festival, true, whichCateor_Three, sendEvent);
}

// The page learns its host before it is shown, so it can already use it while opening. It joins
// the list only after that, so calls that go through the list do not reach it during its first
// showing. If the prefab yields no page, the fault is logged and nothing is added.
void Activity_Panel::Create(Activity_type festival, bool isShow, const std::string& whichCateor_Three, bool sendEvent) {
  const std::string_view path = TemplateOf(festival);
  const Handle<Object> made = Instantiate(path, object);
  const Handle<Activity_Base> page = made ? made->Get<Activity_Base>() : nullptr;
  if (!page) return logging::Fault(fmt::format("Activity_Panel: {} holds no festival page", path));
  page->SetData(this);
  if (isShow) Show(*page, true, whichCateor_Three, sendEvent);
  mActivity_List.push_back(page);
}

// This and the three below go straight to Create. They skip the opening check and the search for
// an existing page in ShowThisPanel, so each call makes another page.
void Activity_Panel::CreateWanShengJie_2021(bool isShow, bool sengAna) {
  Create(ActivityName_WanShengJie_2021, isShow, {}, sengAna);
}
void Activity_Panel::CreateShengDanJie_2021(bool isShow, const std::string& whichCateor_Three, bool sengAna) {
  Create(ActivityName_ShengDanJie_2021, isShow, whichCateor_Three, sengAna);
}
void Activity_Panel::CreateQingRenJie_2022(bool isShow, const std::string& whichCateor_Three, bool sengAna) {
  Create(ActivityName_QingRenJie_2022, isShow, whichCateor_Three, sengAna);
}
void Activity_Panel::CreateChunJiJieRi_2022(bool isShow, const std::string& whichCateor_Three, bool sengAna) {
  Create(ActivityName_ChunJiJieRi_2022, isShow, whichCateor_Three, sengAna);
}

// The controller reports the page view itself once the tab is shown, so the page is told not to.
void Activity_Panel::OpenTab(const ShowRightHomeData& request) {
  ShowThisPanel(true, request.WhichCateor_Two, request.WhichCateor_Three, false);
  if (request.DoAnimation == HomeEntrance::Slide) {
    InScene();
  } else {
    NoAnimationInScene();
  }
}

// The controller closes every tab before it opens one; a host that slides out closes when the slide ends.
void Activity_Panel::CloseTab() {
  if (!leaving) ShowThisPanel(false, {}, {}, false);
}

void Activity_Panel::NoAnimationInScene() {
  // InScene uses this flag up: it skips the slide once and clears it, so the next opening slides
  // again. It has to be set before that call.
  mNowNoAnimation = true;
  sliderScene.NoAnimation_InScene();
  InScene();
}

void Activity_Panel::InScene() {
  // A slide-out still under way must not hide the page that opens again.
  sliderScene.CancelOut();
  // Left true, it would make CloseTab do nothing for the page that is now open.
  leaving = false;
  object->SetActive(true);
  if (std::exchange(mNowNoAnimation, false)) return;
  sliderScene.In_Scene(nullptr);
}

void Activity_Panel::ClosePanel() {
  // Set before ShowHomePanel below, which leads the controller to close its tabs. CloseTab then
  // leaves this host alone, and the page stays in view while it slides.
  leaving = true;
  sliderScene.CancelIn();
  sliderScene.Out_Scene({this, [this] {
                           leaving = false;
                           homePanelControler->RefreshWheelButtonInteractable(true);
                           ShowThisPanel(false, {}, {}, false);
                         }});
  homePanelControler->ShowHomePanel(HomeTabId::Gallery, true, true);
}

// The first active page in the list, or null when there is none; callers have to check.
Handle<Activity_Base> Activity_Panel::VisiblePage() const {
  const auto page = std::ranges::find_if(
      mActivity_List, [](const Handle<Activity_Base>& one) { return one && one->object->IsActive(); });
  return page == mActivity_List.end() ? nullptr : *page;
}

float Activity_Panel::GetFirstItemIndex() const {
  const Handle<Activity_Base> page = VisiblePage();
  // Without a visible page the answer is 0, whereas a page that keeps no position answers -1 by
  // default.
  return page ? page->GetFirstItemIndex() : 0;
}

void Activity_Panel::SetCreateCount(std::optional<float> willShowPos) {
  if (const Handle<Activity_Base> page = VisiblePage()) page->SetContentPos(willShowPos.value_or(0));
  // The loading cover goes away even when there is no page to scroll.
  homePanelControler->mLoadingBig->ShowLoading(false);
}

// Keeps what is needed to come back to the same place: the name is the one ShowThisPanel matches
// pages by. With no group open the group is stored as "0", and with no visible page the point is
// left as it was.
void Activity_Panel::FillReturnPoint(FromJumpSceneData& point) {
  const Handle<Activity_Base> page = VisiblePage();
  if (!page) return;
  point.wentToHomePageScene = page->Activity_Name;
  point.wentToHomePageScene_Three = strings::Fill("{0}", page->GetCurrentCategorysNetID());
  point.willShowvalue = page->GetFirstItemIndex();
}

void Activity_Panel::RefreshCoin(int coins) {
  HomeTab::RefreshCoin(coins);
  // Hidden pages are told as well, since they are kept and may be opened again later.
  for (const auto& page : mActivity_List) {
    if (page) page->RefreshCoin(coins);
  }
}

// Goes to each page made so far, not just the visible one.
void Activity_Panel::Send_PV_Event() {
  for (const auto& page : mActivity_List) {
    if (page) page->Send_PV_Event();
  }
}

}  // namespace devava
