#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "framework/core/api.h"

namespace devava::zorvan {

enum class PrivacyAgreementType { TermsOfService, PrivacyPolicy };

/// The panel around a policy page. Its buttons close the page; recording consent is up to a listener.
class IPrivacyWeb {
 public:
  virtual ~IPrivacyWeb() = default;

  Event<> OnCloseEvent;
  Event<> OnAgreeEvent;
  Event<> OnRefuseEvent;
};

/// The player's consent, and the policy pages.
class IPrivacy : public IAPI {
 public:
  static constexpr std::string_view kFullName = "Zorvan.Analysis.IPrivacy";

  /// False until the player refuses.
  virtual bool PrivacyIsRefused() const = 0;
  /// Stores the answer together with the version that it was given for.
  virtual void SetPrivacyIsRefused(bool refused) = 0;
  virtual float PrivacyAgreedVersion() const = 0;
  virtual float PrivacyVersion() const = 0;
  /// Whether the player has answered the current version, either way.
  bool PrivacyIsProcessed() const { return PrivacyAgreedVersion() >= PrivacyVersion(); }

  /// Makes the panel unless it is there; null when its layout is faulty. It ends with the scene, so don't keep it.
  virtual IPrivacyWeb* LoadPrivacyWeb() = 0;
  /// Shows the page in the in-app web view, above the panel's buttons.
  virtual IPrivacyWeb* OpenPrivacyWeb(PrivacyAgreementType privacyAgreementType) = 0;
  /// The language of the pages, as a BCP 47 tag such as "de", asked at each open. A packaged page "Web/privacy.html"
  /// opens as "Web/privacy.de.html" where the read-only data folder has that; an empty tag, a language without its own
  /// page, and an address on the web open the page as the setting names it.
  virtual void SetPageLanguage(std::function<std::string()> languageTag) = 0;
  /// Closes the page and destroys the panel.
  virtual void ReleasePrivacyWeb() = 0;
};

}  // namespace devava::zorvan
