/*
 * Plays the ad network on this machine, with a strip and cards drawn by the game. Load answers
 * after the configured delay and marks a form and unit as ready; Show checks that mark, then puts
 * up a banner at once or a full-screen card in a later frame. Results come back as events from
 * `CallbacksOf`, and each load and show is journalled first. `showing` lets one full-screen ad run
 * at a time, from Show until its card closes.
 */
#include <set>

#include "engine/core/dispatcher.h"
#include "engine/core/json.h"
#include "engine/scene/layout.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "platform/ad_sdk.h"
#include "platform/banner_area.h"
#include "platform/journal.h"
#include "platform/local/ad_card.h"
#include "platform/platform_config.h"

namespace devava::platform {
namespace {

using Form = AdSdk::Form;

/// The units that the publisher's account would hold: here, all that the packaged ad configuration names.
std::set<std::string> PublishedUnits() {
  const Json config = json::Parse(files::Read(Folders::Packaged() / "ad_config.json").value_or("")).value_or(nullptr);
  std::set<std::string> units;
  for (const Json& item : json::Member(config, "Items")) {
    // An item's own unit and those of its tiers go into one set, so a unit named twice counts
    // once.
    units.emplace(strings::Trim(json::Get<std::string>(item, "value")));
    for (const Json& tier : json::Member(item, "hierarchies")) {
      units.emplace(strings::Trim(json::Get<std::string>(tier, "id")));
    }
  }
  return units;
}

const PlatformConfig::Ad& Behaviour(Form form) {
  const PlatformConfig& config = PlatformConfig::Instance();
  return form == Form::Banner ? config.banner : form == Form::Interstitial ? config.interstitial : config.rewarded;
}

void WriteJournal(std::string_view call, Form form, const std::string& id, const std::string& placement) {
  Journal::Write("ads", call, id, {{"form", strings::ToLower(EnumName(form))}, {"placement", placement}});
}

class LocalAds : public AdSdk {
 public:
  void Initialize(const std::string&) override {
    Post(this, [this] { onInitialized.Raise(); });
  }

  void Load(Form form, const std::string& id, const std::string& placement) override {
    WriteJournal("load", form, id, placement);
    // The lambda copies `id`, since the caller's string may be gone when the delay is over.
    Post(
        this, [=, this] { AnswerLoad(form, id); }, Behaviour(form).loadSeconds);
  }

  // The form is part of the key: a unit loaded as an interstitial is not ready as a rewarded ad.
  bool IsReady(Form form, const std::string& id) const override { return ready.contains({form, id}); }

  void Show(Form form, const std::string& id, const std::string& placement) override {
    WriteJournal("show", form, id, placement);
    const AdInfo ad{id, placement, Behaviour(form).revenue};
    if (!IsReady(form, id)) return FailDisplay(form, ad, {AdErrorCode::AdNotReady, "The ad is not loaded."});
    // A banner leaves before the steps below: it stays ready after it is shown, and it may appear
    // while a full-screen ad is up.
    if (form == Form::Banner) return ShowBanner(ad);
    if (showing) return FailDisplay(form, ad, {AdErrorCode::AdAlreadyShowing, "Another ad is showing."});
    // Set now and not when the card opens, so that a second Show in between is refused.
    showing = true;
    // A full-screen ad is spent by showing it; the unit must be loaded again before its next Show.
    ready.erase({form, id});
    Post(this, [=, this] { OpenCard(form, ad); });
  }

  // The strip has one size.
  void SetBannerExtraParameter(const std::string&, const std::string&, const std::string&) override {}

  void HideBanner(const std::string&) override {
    if (strip) strip->SetActive(false);
  }

 private:
  void AnswerLoad(Form form, const std::string& id) {
    const Callbacks& callbacks = CallbacksOf(form);
    // The unit is checked before the fill, so an unknown one gets InvalidAdUnitId even when the
    // form is set to offer nothing.
    if (!units.contains(id)) return callbacks.onLoadFailed.Raise(id, {AdErrorCode::InvalidAdUnitId, "No such unit."});
    if (!Behaviour(form).fill) return callbacks.onLoadFailed.Raise(id, {AdErrorCode::NoFill, "No ad is on offer."});
    ready.emplace(form, id);
    callbacks.onLoaded.Raise(id, {id, "", Behaviour(form).revenue});
  }

  void FailDisplay(Form form, const AdInfo& ad, const AdErrorInfo& error) {
    Post(this, [=, this] { CallbacksOf(form).onDisplayFailed.Raise(ad.adUnitIdentifier, error, ad); });
  }

  void ShowBanner(const AdInfo& ad) {
    // Built by the first Show and reused later, as HideBanner only switches it off.
    if (!strip) strip = Instantiate("Prefabs/Platform/AdBanner");
    if (!strip) return;
    strip->KeepAcrossScenes();
    strip->SetActive(true);
    BannerArea::Instance().strip = strip->Child("Strip");
    Post(this, [=, this] { CallbacksOf(Form::Banner).onRevenuePaid.Raise(ad.adUnitIdentifier, ad); });
  }

  void OpenCard(Form form, const AdInfo& ad) {
    // A null card sets `showing` back to false, so that the failure does not block later ads.
    showing = AdCard::Open(form == Form::Rewarded, {this, [=, this](bool earned) { CardClosed(form, ad, earned); }});
    if (!showing) return FailDisplay(form, ad, {AdErrorCode::Unspecified, "The ad cannot be drawn."});
    CallbacksOf(form).onDisplayed.Raise(ad.adUnitIdentifier, ad);
    CallbacksOf(form).onRevenuePaid.Raise(ad.adUnitIdentifier, ad);
  }

  void CardClosed(Form form, const AdInfo& ad, bool earned) {
    // Cleared before the events, so that a handler may show the next ad straight away. The reward
    // is raised before onHidden.
    showing = false;
    if (earned) CallbacksOf(form).onReceivedReward.Raise(ad.adUnitIdentifier, {"reward", 1}, ad);
    CallbacksOf(form).onHidden.Raise(ad.adUnitIdentifier, ad);
  }

  const std::set<std::string> units = PublishedUnits();
  std::set<std::pair<Form, std::string>> ready;
  bool showing = false;
  Handle<Object> strip;
};

}  // namespace

std::unique_ptr<AdSdk> AdSdk::MakeLocal() { return std::make_unique<LocalAds>(); }

}  // namespace devava::platform
