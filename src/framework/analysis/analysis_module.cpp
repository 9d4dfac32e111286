/*
 * Starts the analytics services, stores the player's answer on privacy and shows the privacy
 * pages. A page opens in a web view, with a panel instance below it that carries the buttons. The
 * panel is created on first use, kept in privacyWebPanel for later openings and destroyed by
 * ReleasePrivacyWeb.
 */
#include "framework/analysis/analysis_module.h"

#include "engine/scene/layout.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "framework/analysis/privacy_web_panel.h"
#include "framework/core/web_util.h"

namespace devava::zorvan {

AnalysisModule::AnalysisModule(const AnalysisSetting* setting)
    : ModuleBase(setting, AnalysisLogger::Instance()),
      setting(setting),
      facebookService(setting),
      firebaseService(setting),
      adjustService(setting) {}

void AnalysisModule::Start() {
  facebookService.Init(*this);
  firebaseService.Init(*this);
  adjustService.Init(*this);
  SetStatus(ModuleStatus::Initialized);
}

void AnalysisModule::SetPrivacyIsRefused(bool refused) {
  // Agreement defaults to true, so a player who has not answered yet does not count as refusing.
  // The version is stored with either answer, and therefore tells which policy was answered, not
  // that it was accepted.
  privacyIsAgreed.SetData(!refused);
  privacyAgreedVersion.SetData(PrivacyVersion());
}

IPrivacyWeb* AnalysisModule::LoadPrivacyWeb() {
  // A second call returns the same panel, without another Init.
  if (privacyWebPanel) return privacyWebPanel;
  privacyWebPanel = Object::Part<PrivacyWebPanel>(Instantiate(setting->PrivacySetting.PrivacyWebPanel));
  if (privacyWebPanel) {
    privacyWebPanel->Init(setting->PrivacySetting);
  } else {
    logger.Log("预制体 PrivacySetting.PrivacyWebPanel 上没有组件 <PrivacyWebPanel>", LogLevel::Error);
  }
  return privacyWebPanel;
}

IPrivacyWeb* AnalysisModule::OpenPrivacyWeb(PrivacyAgreementType privacyAgreementType) {
  // Without the panel's buttons the page could never be closed.
  if (!LoadPrivacyWeb()) return nullptr;
  const bool policy = privacyAgreementType == PrivacyAgreementType::PrivacyPolicy;
  if (!policy && privacyAgreementType != PrivacyAgreementType::TermsOfService) {
    throw std::out_of_range("privacyAgreementType");
  }
  const PrivacySetting& privacy = setting->PrivacySetting;
  const std::string& page = policy ? privacy.PrivacyPolicyUrl : privacy.TermsOfServiceUrl;
  // The language is asked for at each opening, so a switch of language counts from the next one.
  WebUtil::OpenUrl(pageLanguage ? PageOfLanguage(page, pageLanguage()) : page, OpenMode::Inner);
  // The bottom margin keeps the page clear of the panel's buttons. It is set only once a web view
  // is on display.
  if (WebUtil::WebViewIsDisplaying()) WebUtil::SetMargins(0, 0, 0, privacyWebPanel->ButtonBarHeight(), true);
  privacyWebPanel->Enter();
  return privacyWebPanel;
}

std::string AnalysisModule::PageOfLanguage(const std::string& page, std::string_view languageTag) {
  const std::filesystem::path packaged(page);
  // A tag is letters, digits and hyphens, so that it can only name a file beside the page.
  const bool plainTag = !languageTag.empty() && std::ranges::all_of(languageTag, [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
  });
  if (!plainTag || page.starts_with("http") || packaged.extension() != ".html") return page;
  std::filesystem::path localised = packaged;
  // The tag goes between name and extension: legal/terms.html with the tag de becomes
  // legal/terms.de.html. The result stays relative to the packaged folder, like the page, and that
  // folder is added only to test that the file exists.
  localised.replace_extension(fmt::format("{}.html", languageTag));
  return files::Exists(Folders::Packaged() / localised) ? localised.string() : page;
}

void AnalysisModule::ReleasePrivacyWeb() {
  if (!privacyWebPanel) return;
  WebUtil::Close();
  // The handle is emptied before the object is destroyed, so the next LoadPrivacyWeb creates a new
  // panel.
  std::exchange(privacyWebPanel, nullptr)->object->Destroy();
}

}  // namespace devava::zorvan
