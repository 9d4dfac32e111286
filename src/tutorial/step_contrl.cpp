/*
 * Leads the player through two hints, free play and the finish screen, with a skip button as the
 * other way out. ChangeStep is the single gate: the hint panels, the end of a drag and the win all
 * ask it for a step, and it refuses whatever is not next in line. The hint panels hold a handle
 * back to the step machine, set in FindParts. SetData must supply the home controller and the
 * finish action before skipping or finishing can use them.
 */
#include "tutorial/step_contrl.h"

#include "analytics/analytic.h"
#include "engine/core/clock.h"
#include "engine/core/time.h"
#include "engine/input/hit_test.h"
#include "engine/storage/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "events/popups/auto_popup_windows_manger.h"
#include "home/home_panel_controler.h"
#include "tutorial/finish_panel.h"
#include "tutorial/new_piece.h"
#include "tutorial/new_player_control.h"

namespace devava {
namespace {

constexpr float kGrowSeconds = 0.3f;
constexpr float kHandPause = 0.25f;
constexpr float kHandTravel = 1;

double SecondsSince(double start) { return Clock::Steady() - start; }

/// The home screen's main panel, which the first-time tutorial hides and gives back.
Handle<Object> ChoosePanel() { return InScene("Canvas/ChoosePanel"); }

}  // namespace

// The step machine

void StepContrl::OnWake() {
  FindParts();
  Skip_Button->onClick.Add(this, [this] { Skip(); });
}

void StepContrl::FindParts() {
  // OnWake and SetData both call this, in either order; a skip button already found means the work
  // is done.
  if (Skip_Button) return;
  step1_Panel = Child<CloseStepPanel>("Step1_Panel");
  step2_Panel = Child<CloseStepPanel>("Step2_Panel");
  step1_Panel->stepContrl = this;
  step2_Panel->stepContrl = this;
  Skip_Button = Child<ui::Button>("TopPanel/SkipButton");
  if (!Finish_Panel) Finish_Panel = Child<FinishPanel>("FinishPanel");
}

void StepContrl::OnStart() { ChangeStep(1); }

void StepContrl::SetData(bool isNewPlayer_, double starttime_, Handle<HomePanelControler> home, Action finish) {
  FindParts();
  isNewPlayer = isNewPlayer_;
  starttime = starttime_;
  // The finish panel gets its copy before the action is moved into the member; the other way round
  // it would receive a moved-from action.
  Finish_Panel->SetData(this, isNewPlayer, starttime, finish, Get<NewPlayerControl>());
  Finishction = std::move(finish);
  homePanelControler = home;
}

void StepContrl::ChangeStep(int step) {
  // This makes repeated requests harmless. If a press has already opened step 2, the hint's timer
  // asks for step 2 again, 2 differs from 2 + 1, and nothing happens.
  if (step != nowStep + 1) return;
  nowStep = step;
  switch (step) {
    case 1:
    case 2:
    case 3:
      Skip_Button->object->SetActive(true);
      // Step 3 matches neither comparison, so both hints are hidden and the board is free.
      step1_Panel->ShowPanel(step == 1);
      step2_Panel->ShowPanel(step == 2);
      Finish_Panel->object->SetActive(false);
      break;
    case 4: ShowFinish(); break;
    default: break;
  }
}

void StepContrl::ShowFinish() {
  Skip_Button->object->SetActive(false);
  step1_Panel->ShowPanel(false);
  step2_Panel->ShowPanel(false);
  Get<NewPlayerControl>()->Hide();
  // No finish action is passed to the coin popup here, since the finish panel already received it
  // in SetData; Skip passes its own copy instead.
  Finish_Panel->Show({this, [this] {
                        if (!homePanelControler) return;
                        homePanelControler->mPopupWindowsManger->GiveNewPlayerCoin(true, homePanelControler->object,
                                                                                   nullptr, isNewPlayer);
                      }});
}

void StepContrl::FinishLastPiece() { Skip_Button->object->SetActive(false); }

void StepContrl::Skip() {
  // Giving the coins can end the tutorial, so a handle to this object is kept and tested before
  // FinishTutorial touches any member.
  const Handle<StepContrl> self = this;
  ChoosePanel()->SetActive(true);
  if (homePanelControler) {
    // The caller's own action, not this tutorial's: it may run after the tutorial is gone.
    const Action finish = Finishction;
    homePanelControler->mPopupWindowsManger->GiveNewPlayerCoin(false, homePanelControler->object, finish, isNewPlayer);
  }
  resources::UnloadUnused();
  if (self) FinishTutorial("skip");
}

void StepContrl::FinishTutorial(std::string_view how) {
  // A replay reports nothing and leaves the home flag alone; it only destroys the panel.
  if (isNewPlayer) {
    const double seconds = SecondsSince(starttime);
    Analytic::TutorialStartEnd(how, seconds);
    Analytic::TutorialStartSkip(seconds);
    Analytic::Main_HomePv();
    if (homePanelControler) homePanelControler->thisNewPlayer = false;
  }
  object->Destroy();
}

// The opening hint

void CloseStep1::OnWake() {
  mStep = 1;
  ShowImage = Child("Image");
  ShowImage->SetScale(0);
  tween::Scale(ShowImage, 1, kGrowSeconds);
}

void CloseStep1::OnUpdate() {
  if (isfinish) return;
  timer += Time::Delta();
  if (timer < kShowSeconds) return;
  // Set before the fade so that later frames do not start it again. The step changes once the fade
  // is over, about 2.8 s after the hint began counting.
  isfinish = true;
  for (const auto& graphic : ShowImage->GetAllInDescendants<ui::Graphic>()) {
    tween::Fade(graphic, 0, kGrowSeconds).BoundTo(this);
  }
  tween::After(this, kGrowSeconds, [this] {
    if (stepContrl) stepContrl->ChangeStep(mStep + 1);
  });
}

void CloseStep1::OnPointerDown(const PointerEvent&) {
  // A press moves on at once, without the fade.
  if (mStep == 1 && stepContrl) stepContrl->ChangeStep(2);
}

// The drag hint

void CloseStep2::OnWake() {
  mStep = 2;
  if (!mHand) mHand = Child("Hand");
  if (!mGrid2) mGrid2 = InScene("OneDevavaGrid2");
  if (!mPiece) mPiece = InScene("L_B_1_0");
}

// Adds half the displayed size to the position. The x scale serves both axes, so the element must
// be scaled evenly: at (100, 100), sized 200 by 200 with scale 0.5, the centre is (150, 150).
Vec2 CloseStep2::CentreOf(const Handle<Object>& element) {
  const Vec2 scale = element->WorldScale();
  return element->Position() + element->Size() * 0.5f * Vec2{scale.x, scale.x};
}

void CloseStep2::ShowPanel(bool show) {
  CloseStepPanel::ShowPanel(show);
  // The old loop is stopped on every call, so showing the panel twice never leaves two loops
  // moving the hand.
  handLoop.Kill();
  // Both points are read even when hiding, so the piece and the grid must have been found by then.
  const Vec2 from = CentreOf(mPiece);
  const Vec2 to = CentreOf(mGrid2);
  mHand->SetPosition(from);
  if (!show) return;
  // One round lasts 1.5 s: a pause, the way to the cell, a second pause, and a jump back to the
  // piece.
  handLoop = tween::Sequence(this)
                 .Wait(kHandPause)
                 .Append(tween::Move(mHand, to, kHandTravel))
                 .Wait(kHandPause)
                 .Call([this, from] { mHand->SetPosition(from); })
                 .Loops(Tween::kForever);
}

void CloseStep2::OnPointerDown(const PointerEvent& event) {
  // Cleared first, so a press that misses every piece does not drag the one chosen before.
  SelectPiece = nullptr;
  // The panel receives the pointer events itself, so it looks up the first piece under the finger
  // and passes them on by hand.
  for (const Hit& hit : HitTest(event.position)) {
    if (const auto piece = hit.object->Get<NewPiece>()) {
      SelectPiece = piece;
      break;
    }
  }
  if (SelectPiece) SelectPiece->OnPointerDown(event);
}

void CloseStep2::OnDrag(const PointerEvent& event) {
  if (SelectPiece) SelectPiece->OnDrag(event);
}

void CloseStep2::OnEndDrag(const PointerEvent& event) {
  // The end of any drag opens free play, even one that held no piece. It comes before the piece is
  // told, so that a lock caused by this drop already finds step 3.
  if (stepContrl) stepContrl->ChangeStep(3);
  if (SelectPiece) SelectPiece->OnEndDrag(event);
}

}  // namespace devava
