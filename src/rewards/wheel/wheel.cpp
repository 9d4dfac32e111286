/*
 * Drives a prize wheel through opening, spinning, showing the prize, paying it out and closing.
 * `SetData` hands in the spin count, and `ShowUI` then resumes what was going on or offers a new
 * spin. The box is chosen and the spin booked when it starts; `OnUpdate` merely turns the disc,
 * state by state, until it reaches that box's angle. `Stop` then shows the prize, and claiming it
 * books it, plays the counter and leads back to the spin mode. The flags `closing`, `prizeOnShow`
 * and `chestOpening` keep these phases from overlapping.
 */
#include "rewards/wheel/wheel.h"

#include "analytics/analytic.h"
#include "app/debug_my.h"
#include "app/game_times.h"
#include "catalogue/client/httpdata.h"
#include "config/coin_data.h"
#include "config/player_configuration.h"
#include "engine/anim/tween.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/layout.h"
#include "engine/storage/resources.h"
#include "engine/ui/mirror.h"
#include "home/home_panel_controler.h"
#include "i18n/locale_forms.h"
#include "i18n/mulit_language_manager_text.h"
#include "model/game_configuration.h"
#include "rewards/coins/add_coin.h"
#include "rewards/coins/coin_move.h"
#include "rewards/coins/notice.h"
#include "rewards/wheel/wheel_rules.h"
#include "services/audio_manger.h"

namespace devava {
namespace {

using Tool = GameConfiguration::Tool;

constexpr char kWheelGroup[] = "Common/SparkLight/ScaleGroupZhuanPan";
constexpr char kRewardObject[] = "RewardShow/ReWardobj";
constexpr char kYellowGlow[] = "UITexture/WheelPanel/转盘黄光";
constexpr char kBlueGlow[] = "UITexture/WheelPanel/转盘蓝光";
/// Within this many degrees of its target the disc snaps onto it.
constexpr float kSnapDegrees = 2;

/// The sprite; a name that has no picture is a missing resource.
Sprite IconOf(const std::string& path) { return resources::LoadSprite(path); }

Sprite WheelIcon(std::string_view name) { return IconOf(fmt::format("WheelIcon/{}", name)); }

/// The same puzzles of `left`, `count` of them at most, in a random order.
std::vector<std::string> DrawPuzzles(std::vector<std::string> left, int count) {
  Random::Shuffle(left);
  // Bounded by what is left: asking for 5 out of 3 gives 3. Without the bound, `resize` would fill
  // up the list with empty names.
  left.resize(std::clamp<size_t>(count, 0, left.size()));
  return left;
}

std::vector<std::string> UnownedRewardPuzzles() {
  return GameConfiguration::Instance().GetWheelRewardNoHaveCategorys().value_or(std::vector<std::string>{});
}

}  // namespace

// RewardData_Wheel

payment::Prize RewardData_Wheel::SetBoxid(int boxId) {
  // The roll is made here, so the returned prize is the one the slot shows, and a caller that pays
  // out must use it rather than roll again. When the roll gives no item, the slot keeps its former
  // icon and number.
  const payment::Prize prize = payment::RollBox(boxId);
  if (!prize.item) return prize;
  SetIcon(WheelIcon(prize.item->icon));
  SetNumb(prize.amount);
  return prize;
}

// The slot may not have been shown yet, so its parts are looked up each time.
void RewardData_Wheel::SetIcon(const Sprite& sprite) { Child<ui::Image>("icon")->sprite = sprite; }

void RewardData_Wheel::SetNumb(int amount) { Child<ui::Text>("numb")->SetText(fmt::format("+{}", amount)); }

void RewardData_Wheel::SetPos(float x) { object->SetAnchoredPosition({x, object->AnchoredPosition().y}); }

// Wheel

void Wheel::Describe(Properties& properties) {
  Component::Describe(properties);
  properties.Add("WheelTrans", WheelTrans);
  // `ShowSegments` and `Turn` use the disc without testing it, so a layout that does not name one
  // is refused here.
  properties.AddCheck([this] {
    if (!WheelTrans) throw std::invalid_argument("WheelTrans must name the disc that turns");
  });
}

void Wheel::OnWake() {
  // Comes first: the listeners, the ad offer, the coin animation and the transitions below use the
  // handles it fills.
  FindParts();
  closeButton->onClick.Add(this, [this] { OnClickCloseFun(true, true); });
  spinButton->onClick.Add(this, [this] { OnClickSpinFun(true, false); });
  adButton->onClick.Add(this, [this] { OnAdDouble_SpinAgain(); });
  claimButton->onClick.Add(this, [this] { onClickClamp(); });
  boxClamp->onClick.Add(this, [this] { OnClickBoxClamp(); });
  offer.SetAdButton(adButton);
  offer.onWaiting = {this, [this](bool waiting) { ShowAdLoading(waiting); }};

  mCoinMove = Instantiate<CoinMove>(CoinMove::kTemplate, rewardIcon->object->Parent()->ChildAt(0));
  mCoinMove->object->SetAnchoredPosition({});
  for (const auto& slot : slots) slot->object->SetActive(false);
  PrepareTransitions();
  ShowSegments();
  spinGroup->SetActive(true);
  rewardShow->SetActive(false);
  boxspinePanel->object->SetActive(false);
  scrollBarBG->SetActive(false);
}

void Wheel::FindParts() {
  spinGroup = Child("Spin");
  closeButton = Child<ui::Button>("Spin/close");
  spinButton = Child<ui::Button>("Spin/spinbutton");
  adButton = Child<ui::Button>("Spin/adAgain");
  common = Child("Common");
  wheelGroup = Child(kWheelGroup)->Child("ZhuanPanGroup");
  noSpinShow = wheelGroup->Child("NoSpinShow");
  spark = Child(kWheelGroup)->Child<Animator>("spark");
  rewardShow = Child("RewardShow");
  claimButton = Child<ui::Button>("RewardShow/Clamp");
  rewardIcon = Child(kRewardObject)->Child<ui::Image>("RewardIcon");
  rewardIconBG = Child(kRewardObject)->Child<ui::Image>("RewardIconBG");
  rewardName = Child(kRewardObject)->Child<ui::Text>("RewardName");
  descrip = Child(kRewardObject)->Child<ui::Text>("Descrip");
  coin = Child("RewardShow/Coin");
  tool = Child("RewardShow/Tool");
  coinNumber = coin->Child<AddCoin>("Typenumb");
  toolNumber = tool->Child<AddCoin>("typeicon/toolImage/Typenumb");
  notice = Child<AuToFade>("ADNoticeImage");

  boxRewardButton = Child("ScaleGroupDown/BoxRewardButton");
  scrollbar = Child("ScaleGroupDown/Scrollbar");
  handle = scrollbar->Child("Handle");
  scrollBarBG = Child("ScrollBarBG");
  boxspinePanel = Child<ui::CanvasGroup>("BoxspinePanel");
  boxClamp = boxspinePanel->object->Child<ui::Button>("BoxClamp");
  rewardList = boxspinePanel->object->Child<Animator>("RewardList");
  boxAnimation = boxspinePanel->object->Child<Animator>("BoxAnimation");
  // The slots are appended, so this must run once; a second call would leave six entries in the
  // list.
  for (int i = 0; i < 3; ++i)
    slots.push_back(rewardList->object->Child<RewardData_Wheel>(fmt::format("RewardItem{}", i)));
}

void Wheel::PrepareTransitions() {
  // Translucent parts keep their own alpha, and the rim lights are the spark animation's.
  Elements faded = PartsOf(object, {spark->object, notice->object, boxspinePanel->object});
  // Filters out a part whose own colour is see-through, say an alpha of 0.6. Parts without a
  // graphic stay, and the panel's root stays whatever its alpha, because it gets a setting of its
  // own below.
  std::erase_if(faded, [this](const Handle<Object>& part) {
    const Handle<ui::Graphic> graphic = part->Get<ui::Graphic>();
    return part != object && graphic && graphic->color.a < 1;
  });
  fade.SetData(faded);
  fade.SetSpecialData({{object, 0.1f, 0.2f, 0.6f}});
  scale.SetData({Child("Title"), Child(kWheelGroup), closeButton->object, spinButton->object, adButton->object,
                 Child("ScaleGroupDown")});
  scale.SetNormalData({0.2f, {1.05f, 1}, {0.25f, 0.1f}});
}

void Wheel::ShowSegments() {
  // Each box of the disc shows what it pays.
  for (int box = 1; box <= 8; ++box) {
    // The layout must hold `Box1` to `Box8`. The number in the name is also the box's id in the
    // table, the same id a spin draws as `rewardIndex`. A box without a row, or whose item is
    // unknown, has its segment hidden.
    const Handle<Object> segment = WheelTrans->Child(fmt::format("Box{}", box));
    const BoxItemModel* row = BoxItemModelMgr::Instance().GetModel(box);
    const ItemMode* item = row ? ItemModeMgr::Instance().GetModel(row->itemID) : nullptr;
    segment->SetActive(item != nullptr);
    if (!item) continue;
    segment->Child<ui::Image>("Icon")->sprite = WheelIcon(item->icon);
    segment->Child<ui::Text>("Amount")->SetText(fmt::format("{}", row->itemcount));
  }
}

// Can come in the middle of a spin. Say four spins are counted and the fifth is turning: the
// ledger gives 5, and taking that over would make 6 once `Stop` adds its one, so the old 4 is
// kept. `finish` replaces an earlier action and runs when the wheel has closed.
void Wheel::SetData(Handle<HomePanelControler> home, int count, Action finish) {
  homePanelControler = home;
  mFinishAction = std::move(finish);
  // A spin in progress is in the ledger already, and counts once it stops.
  if (!Spinning()) WheelCount = count;
  GetGearsByWheelcount(WheelCount);
}

void Wheel::ShowUI(const std::string& origin) {
  // Opened again while on show, or while fading out: its routines ran on, and a chest that is opening carries on.
  const bool wasShowing = object->IsActive();
  object->SetActive(true);
  closing = false;
  // Outdates the `hide` step of a fade-out under way: it captured, say, 3, finds 4 when it runs,
  // and leaves the panel up.
  ++openings;
  if (!wasShowing && !bDisableAnimal) {
    // An opening that was cut short runs again, since its gear is still pending.
    chestOpening = false;
    chestCollectable = false;
  }
  // Read before `OnShown`, which hides the ad button.
  const bool adOffered = adButton->object->IsActiveSelf();
  OnShown();
  if (wasShowing && chestOpening) {
    // The chest ends in the spin mode by itself, with the spin buttons as they were.
    adButton->object->SetActive(adOffered);
  } else if (Spinning()) {
    spinGroup->SetActive(true);
    rewardShow->SetActive(false);
  } else if (prizeOnShow) {
    ShowPrize();
  } else {
    WheelPanelSet();
  }
  Analytic::Spin_Pv(origin);
}

void Wheel::OnShown() {
  if (firstRun) {
    firstRun = false;
    // Done at the first showing alone: resetting the speed at a later one would jerk a spin that
    // is in progress.
    rotatecurrentSpeed = rotateNoneSpeed;
  }
  fade.In_Scene(nullptr, 0, 0.4f);
  scale.In_Scene(nullptr, 0, 0);
  ShowAdLoading(false);
  adButton->object->SetActive(false);
  claimButton->object->SetActive(true);
  descrip->object->SetActive(true);
  rewardName->object->SetActive(true);
  PlayerConfiguration::Instance().LastCloseTurnTableTime.Set(GameTimes::NowText());
}

void Wheel::WheelPanelSet() { RefreshSpinMode(true); }

void Wheel::WheelPanelSet_ADAgain() { RefreshSpinMode(false); }

// Brings the panel back to where a spin can be started, with the counts read afresh. Without
// `touchButtons` the two spin buttons keep their visibility and the ad offer is not opened anew;
// the texts and the shading are still updated.
void Wheel::RefreshSpinMode(bool touchButtons) {
  wheelGroup->SetActive(true);
  spinGroup->SetActive(true);
  rewardShow->SetActive(false);
  SetSpinData();
  arrcount = WhellModelMgr::Instance().GetAllModleCount();

  auto& game = GameConfiguration::Instance();
  const GameSettingModel* limits = WheelConfigData::Instance().GetGameSettingModel();
  // The limits are stored as text; one that is no number counts as 0, as does a missing settings
  // row.
  const auto limit = [](const std::string& text) { return strings::Parse<int>(text).value_or(0); };
  const int free = game.GetTurnTableResidue_Free();
  const int ad = game.GetTurnTableResidue_ADFree();
  const int most = limits ? limit(limits->Value_Int1) + limit(limits->Value_Int2) : 0;

  // True while a spin is left, free or by ad.
  isNotCanSpinShow = free > 0 || ad > 0;
  if (touchButtons) {
    // Exactly one of the two buttons shows. With 1 free spin it is the plain one; with 0 free and
    // 2 by ad it is the ad button; with none left the plain one returns, greyed out.
    spinButton->object->SetActive(!isNotCanSpinShow || free > 0);
    adButton->object->SetActive(isNotCanSpinShow && free <= 0);
    offer.Open();
  }
  SetSpinTexts(spinButton->object, free + ad, most);
  SetSpinTexts(adButton->Child("ShowGroup"), free + ad, most);
  claimButton->interactable = isNotCanSpinShow;
  if (touchButtons) adButton->interactable = isNotCanSpinShow;
  SetGraySpinButton(isNotCanSpinShow, isNotCanSpinShow);
  ShowBoxReward(false);
}

void Wheel::SetSpinTexts(Handle<Object> button, int left, int most) {
  const Handle<Object> label = button->Child("spin_TextParent/TextSpin");
  const Handle<ui::Text> spin = label->Get<ui::Text>();
  const Handle<ui::Text> count = label->Child<ui::Text>("TextSpin_Count");
  spin->SetText(Localised("TurnTable_Spin_Spin", "Spin"));
  count->SetText(strings::Fill("({0}/{1})", left, most));

  // The icon, the label and the count sit together in the middle, however long the label is in the language.
  constexpr float kGap = 16;
  // Only the button that plays an ad has an icon.
  const Handle<Object> icon = button->FindChild("Icon");
  const float iconWidth = icon ? icon->Width() + kGap : 0;
  const float spinWidth = spin->PreferredWidth() + 2;
  const float countWidth = count->PreferredWidth() + 2;
  // Left edge of the whole row, measured from the middle. With an icon of 40, a label of 100 and a
  // count of 60 the row is 56 + 100 + 16 + 60 = 232 wide and starts at -116. The icon is then
  // centred at -96 and the label at -10, or at 96 and 10 from right to left. The count is a child
  // of the label and moves with it.
  const float start = -(iconWidth + spinWidth + kGap + countWidth) / 2;
  // From the right in a right-to-left language, where the count hangs on the label's left.
  const float along = ui::Mirror::RightToLeft() ? -1 : 1;
  if (icon) icon->SetAnchoredPosition({along * (start + icon->Width() / 2), icon->AnchoredPosition().y});
  label->SetWidth(spinWidth);
  label->SetAnchoredPosition({along * (start + iconWidth + spinWidth / 2), label->AnchoredPosition().y});
  count->object->SetWidth(countWidth);
}

void Wheel::SetGraySpinButton(bool enable, bool available) {
  spinButton->interactable = enable;
  const float shade = enable ? 1 : 128 / 255.0f;
  const Handle<Object> label = spinButton->Child("spin_TextParent/TextSpin");
  for (const Handle<ui::Text>& text : {label->Get<ui::Text>(), label->Child<ui::Text>("TextSpin_Count")}) {
    text->color = {shade, shade, shade, 1};
  }
  // Kept apart from `enable`: during a spin the button is off, yet `NoSpinShow` must stay hidden
  // if the last refresh found spins left.
  noSpinShow->SetActive(!available);
}

void Wheel::ShowAdLoading(bool loading) {
  adButton->Child("LoadingGroup")->SetActive(loading);
  adButton->Child("ShowGroup")->SetActive(!loading);
}

// Spinning

void Wheel::OnClickSpinFun(bool /*fromUser*/, bool adSpin) {
  // A press counts while the disc idles or stands after an earlier spin, and only if nothing else
  // holds the panel: a fade-out, an unclaimed prize or an opening chest. The ad path comes through
  // here too, so what changed during the ad is checked again.
  if (state != Wheelstate::None && state != Wheelstate::max) return;
  if (!object->IsActive() || closing || prizeOnShow || chestOpening) return;
  auto& game = GameConfiguration::Instance();
  if ((adSpin ? game.GetTurnTableResidue_ADFree() : game.GetTurnTableResidue_Free()) <= 0) return;

  arrcount = WhellModelMgr::Instance().GetAllModleCount();
  const std::optional<int> rowId = wheel_rules::WheelRowId(WheelCount, arrcount);
  const WheelModel* row = rowId ? WhellModelMgr::Instance().GetModel(*rowId) : nullptr;
  if (!row) {
    DeBug_My::LogError("The wheel has no row for spin {}", WheelCount + 1);
    return;
  }
  WheelConfigData::Instance().SetWheelModel(row);

  const std::vector<std::string> unowned = UnownedRewardPuzzles();
  const bool enough = unowned.size() >= 2;
  // The row's fixed box needs at least two unowned pictures. With `Priority` 5 and three unowned
  // the spin wins box 5; with one unowned, or a `Priority` of 0, one of the boxes in `BoxID` is
  // drawn instead.
  if (enough && row->Priority != 0) {
    rewardIndex = row->Priority;
  } else if (!row->BoxID.empty()) {
    rewardIndex = row->BoxID[Random::Int(0, std::ssize(row->BoxID))];
  } else {
    DeBug_My::LogError("Wheel row {} names no box", row->Id);
    return;
  }

  // From here the spin is certain. The tests that can refuse it stand above, so a refusal leaves
  // the state and the ledger untouched.
  state = Wheelstate::start;
  rotateTiming = 0;
  spark->speed = 2;
  targetAngels = wheel_rules::TargetAngle(rewardIndex);
  // Books the spin before the disc moves, so leaving in mid-turn does not give it back. A free
  // spin adds 1 to the first count, an ad spin 1 to the second.
  game.AddTurnTableData(adSpin ? 0 : 1, adSpin ? 1 : 0, 0);
  AudioManger::Play(AudioManger::WheelSpin_Audio_Effect);
  closeButton->object->SetActive(false);
  Analytic::Spin_Spin(enough ? 1 : 0);
  SetGraySpinButton(false, isNotCanSpinShow);
  adButton->interactable = false;
}

void Wheel::OnUpdate() {
  const float frame = Time::Delta();
  UpdateChest(frame);
  // The idle drift is in degrees a second; in a spin `rotatecurrentSpeed` is the step taken in one
  // frame.
  if (state == Wheelstate::None) return Turn(rotateNoneSpeed * frame);
  if (state == Wheelstate::max) return;
  UpdateSpin(frame);
  // When `UpdateSpin` has just stopped the disc, a further turn would move it off the target it
  // snapped to.
  if (state != Wheelstate::max) Turn(rotatecurrentSpeed);
}

void Wheel::Turn(float degrees) { WheelTrans->SetAngle(WheelTrans->Angle() - degrees); }

void Wheel::UpdateSpin(float frame) {
  switch (state) {
    case Wheelstate::start:
      rotateTiming += frame;
      // The speed climbs by 180 a second, so a frame of 0.02 seconds adds 3.6. It is capped at
      // `rotatemiddlespeed`; a speed already within 1 of that moves straight on to the next state.
      if (rotatecurrentSpeed < rotatemiddlespeed - 1) {
        rotatecurrentSpeed += 180 * frame;
        if (rotatecurrentSpeed > rotatemiddlespeed) {
          rotatecurrentSpeed = rotatemiddlespeed;
          state = Wheelstate::middle;
        }
      } else {
        rotatecurrentSpeed = rotatemiddlespeed;
        state = Wheelstate::middle;
      }
      break;
    case Wheelstate::middle:
      // `rotateTiming` has run since the spin began, so `RotateTime` covers the speeding up as
      // well as the steady turning.
      rotateTiming += frame;
      if (rotateTiming >= RotateTime) state = Wheelstate::end;
      break;
    case Wheelstate::end:
      rotateTiming += frame;
      // However long the frame, the disc keeps turning into its final approach.
      rotatecurrentSpeed = std::max(rotatecurrentSpeed - a * frame, 1.0f);
      if (rotatecurrentSpeed < 2) state = Wheelstate::stop;
      break;
    case Wheelstate::stop:
      // The target is looked for in this state alone, where the disc moves less than 2 degrees a
      // frame. The snap range reaches 2 degrees to both sides, 4 in total, so a step cannot jump
      // over it.
      if (wheel_rules::AngleBetween(WheelTrans->Angle(), targetAngels) <= kSnapDegrees) return Stop();
      if (rotatecurrentSpeed > 1) rotatecurrentSpeed = std::max(rotatecurrentSpeed - a * frame, 1.0f);
      break;
    default: break;
  }
}

void Wheel::Stop() {
  WheelTrans->SetAngle(targetAngels);
  closeButton->object->SetActive(true);
  AudioManger::Play(AudioManger::WheelReward_Audio_Effect);
  spark->speed = 1;
  state = Wheelstate::max;
  ++WheelCount;
  // Set before `ShowPrize`, which clears it again if the box has nothing to give.
  prizeOnShow = true;
  ShowPrize();
  SetGraySpinButton(true, isNotCanSpinShow);
}

// The prize

void Wheel::ShowPrize() {
  spinGroup->SetActive(false);
  rewardShow->SetActive(true);
  claimButton->object->SetActive(true);
  claimButton->interactable = true;
  descrip->object->SetActive(true);
  rewardName->object->SetActive(true);

  prize = ReadPrize(rewardIndex);
  // `DoClamp` fades both pictures out, so a later prize has to bring them back.
  rewardIcon->SetAlpha(1);
  rewardIconBG->SetAlpha(1);
  if (!prize) {
    // The spin is spent; with nothing to give, the wheel is ready for the next.
    DeBug_My::LogError("Box {} of the wheel has no prize that can be given", rewardIndex);
    prizeOnShow = false;
    return WheelPanelSet();
  }

  const auto& [box, item, kind] = *prize;
  rewardIcon->sprite = WheelIcon(item->icon);
  rewardName->SetText(
      LocalisedCount(fmt::format("TurnTable_RewardName_ID_{}", item->ItemId), box->itemcount, item->name, item->name));
  descrip->SetText(Localised(fmt::format("TurnTable_Item_Descrip_ID_{}", item->ItemId), ""));
  tool->Child<ui::Image>("typeicon/toolImage")->sprite = rewardIcon->sprite;

  auto& game = GameConfiguration::Instance();
  const bool isTool = kind == ItemKind::hint || kind == ItemKind::preview;
  coin->SetActive(!isTool);
  tool->SetActive(isTool);
  if (kind == ItemKind::coin) {
    // The balance before the claim, kept as the number the counter climbs from.
    NowCoin = game.GetCoinData();
    coin->Child<ui::Image>("typeicon")->sprite = WheelIcon("coins_s");
    coinNumber->Show(NowCoin);
  } else if (isTool) {
    const bool hint = kind == ItemKind::hint;
    NowToolsCount = game.GetToolData_Count(hint ? Tool::Tip : Tool::Preview);
    tool->Child<ui::Image>("typeicon")->sprite = WheelIcon(hint ? "Tip" : "Preview");
    toolNumber->Show(NowToolsCount);
  } else {
    NowToolsCount = std::ssize(game.GetWheelRewardHaveCategorysr(httpdata::Instance().WheelRewardTagID)->oneCategorys);
    coin->Child<ui::Image>("typeicon")->sprite = WheelIcon("bonus_img");
    coinNumber->Show(NowToolsCount);
  }
  rewardIconBG->sprite = IconOf(kind == ItemKind::coin ? kYellowGlow : kBlueGlow);
}

// The wheel's record of the spin keeps the rows too, whether or not they make a prize.
std::optional<Wheel::SpinPrize> Wheel::ReadPrize(int boxId) {
  auto& data = WheelConfigData::Instance();
  const BoxItemModel* box = BoxItemModelMgr::Instance().GetModel(boxId);
  data.SetBoxModel(box);
  const ItemMode* item = box ? ItemModeMgr::Instance().GetModel(box->itemID) : nullptr;
  data.SetItemModel(item);
  const std::optional<ItemKind> kind = item ? item->Kind() : std::nullopt;
  if (!kind) return std::nullopt;
  return SpinPrize{box, item, *kind};
}

void Wheel::onClickClamp() {
  if (!prizeOnShow || !rewardShow->IsActive()) return;
  // Cleared before paying, so a second press on the button ends at the guard and pays nothing.
  prizeOnShow = false;
  Analytic::Spin_SpinClaim(rewardIndex);
  DoClamp(prize, false, 1);
}

void Wheel::DoClamp(std::optional<SpinPrize> claimed, bool afterAd, int multiple) {
  ShowAdLoading(false);
  offer.CancelAd();
  adButton->object->SetActive(false);
  claimButton->object->SetActive(false);
  descrip->object->SetActive(false);

  auto& game = GameConfiguration::Instance();
  if (!claimed) return WheelPanelSet();
  const auto& [box, item, kind] = *claimed;
  const int amount = multiple * box->itemcount;
  rewardName->SetText(
      LocalisedCount(fmt::format("TurnTable_RewardName_ID_{}", item->ItemId), amount, item->name, item->name));
  StartRoutine(HidePrizeNameLater());

  const Action back{this, [this] { WheelPanelSet(); }};
  const Vec2 from = rewardIcon->object->Position();
  if (kind != ItemKind::puzzle) {
    if (!payment::Grant({{item, box->itemcount}}, multiple, reasons::kTurbtableCoin, reasons::kTurbtable)) {
      DeBug_My::LogError("The wheel's prize could not be booked");
    }
  }
  if (kind == ItemKind::coin) {
    // Climbs from the balance read in `ShowPrize`, not from the one just booked: with 120 before
    // and 50 won it starts at 120 and not at 170.
    coinNumber->ChangeCoin_Text(NowCoin, amount, 1, "", back);
    mCoinMove->SetSprite(WheelIcon("coins_s"));
    mCoinMove->SetAudio(AudioManger::Round_Audio_Effect, AudioManger::Get_Audio_Effect);
    mCoinMove->DoAnimation(amount, from, coin->Child("typeicon")->Position());
  } else if (kind != ItemKind::puzzle) {
    toolNumber->ChangeCoin_Text(NowToolsCount, amount, 1, "", back);
    mCoinMove->SetSprite(WheelIcon(kind == ItemKind::hint ? "hints_s" : "preview_s"));
    mCoinMove->SetAudio("", AudioManger::Round_Audio_Effect);
    mCoinMove->DoAnimation(amount, from, tool->Child("typeicon")->Position());
  } else {
    // Without the reward category, or with every picture won, nothing is given and the wheel goes back to spinning.
    const std::vector<std::string> drawn = DrawPuzzles(UnownedRewardPuzzles(), multiple);
    // The drawn pictures are booked in one transaction, and `granted` is 0 if it fails, so the
    // counter and the animation do not show pictures that were not given.
    const bool written = game.InTransaction([&] {
      for (const std::string& sid : drawn) game.AddTools(GrantType::WheelPuzzle, 1, reasons::kTurbtable, sid);
    });
    const int granted = written ? std::ssize(drawn) : 0;
    if (!written) DeBug_My::LogError("The wheel's pictures could not be booked");
    coinNumber->ChangeCoin_Text(NowToolsCount, granted * box->itemcount, 1, "", back);
    mCoinMove->SetSprite(WheelIcon("bonus_img"));
    mCoinMove->SetAudio("", AudioManger::Round_Audio_Effect);
    mCoinMove->DoAnimation(granted, from, coin->Child("typeicon")->Position());
  }

  Analytic::Spin_Success(afterAd, item->type);
  if (homePanelControler) homePanelControler->ReFreshCoin();
  tween::Fade(rewardIcon, 0, 0.5f).BoundTo(this);
  tween::Fade(rewardIconBG, 0, 0.5f).BoundTo(this);
}

Routine Wheel::HidePrizeNameLater() {
  co_await RealSeconds(0.5);
  rewardName->object->SetActive(false);
}

// The ad spin and closing

void Wheel::OnAdDouble_SpinAgain() {
  if (!object->IsActive() || closing || Spinning() || prizeOnShow) return;
  if (GameConfiguration::Instance().GetTurnTableResidue_ADFree() <= 0 || offer.IsWaiting()) return;
  Analytic::Spin_SpinClaimAgain();
  const Action spin{this, [this] {
                      if (offer.Settle()) OnClickSpinFun(false, true);
                    }};
  const Action failed{
      this, [this] {
        ShowNotice(notice, Localised("TurnTable_NotNet_Retry_Content", "Network fail, please try again."), 0.5f, 0.5f);
        adButton->interactable = true;
      }};
  try {
    offer.WatchAd("rewarded_spindouble", spin, failed);
  } catch (...) {
    // Asking for an ad never throws: whatever did is a fault, counted, and the player goes on.
    ReportEscapedException(this);
    offer.CancelAd();
    failed();
  }
}

void Wheel::OnClickCloseFun(bool animated, bool /*fromUser*/) {
  if (closing || !object->IsActive()) return;
  // Blocks a second close and a new spin during the fade-out; `hide` or a reopening lifts it.
  closing = true;
  offer.CancelAd();
  adButton->interactable = true;
  claimButton->interactable = true;
  ShowAdLoading(false);
  if (homePanelControler) {
    homePanelControler->ReFreshWheelRedPoint();
    homePanelControler->ReFreshCategoryNewPoint();
  }
  const auto hide = [this, opening = openings] {
    // Opened again while it faded out.
    if (opening != openings) return;
    object->SetActive(false);
    closing = false;
    // Taken out of the member before it runs, so it runs once, and an action set from inside it is
    // not lost. `closing` is already down by then, so it may open the wheel again.
    if (Action finish = std::exchange(mFinishAction, {})) finish();
  };
  if (!animated) return hide();
  fade.Out_Scene({this, hide}, 0, 0.2f);
}

}  // namespace devava
