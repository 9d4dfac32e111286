/*
 * Builds a mailto link and hands it to the platform's URL opener; OpenDefalutEmail only fills in
 * the recipient, subject and body for OpenEmail.
 */
#include "services/e_mail_manger.h"

#include "engine/core/clock.h"
#include "engine/core/strings.h"
#include "engine/net/http.h"
#include "platform/app_settings.h"
#include "platform/device_system.h"
#include "platform/url_opener.h"

namespace devava::EMailManger {

void OpenDefalutEmail() {
  const platform::DeviceSystem& system = platform::DeviceSystem::Instance();
  const DateTime now = Clock::Now();
  // The leading line breaks leave room for the player's text. The numbers are not padded, so five
  // past nine appears as 9:5:0.
  const std::string body = fmt::format(
      "\n\n\n\n\n\n_ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _\nYour Devece:{}\nYour System:{}\nDevava Version:{}\n"
      "System Time:{}-{}-{} {}:{}:{}\n",
      system.DeviceName(), system.OperatingSystem(), platform::AppSettings::kVersion, now.Year(), now.Month(),
      now.Day(), now.Hour(), now.Minute(), now.Second());
  OpenEmail(platform::AppSettings::Get("support_mail"), "Feedback By Devava Puzzle", body);
}

void OpenEmail(std::string_view to, std::string_view subject, std::string_view body) {
  // Encoding turns the @ of the recipient into %40, which is put back here. Subject and body stay
  // encoded, so that an & or a line break in them cannot split the link.
  const std::string recipient = strings::ReplaceAll(PercentEncode(to), "%40", "@");
  platform::UrlOpener::Open(
      fmt::format("mailto:{}?subject={}&body={}", recipient, PercentEncode(subject), PercentEncode(body)));
}

}  // namespace devava::EMailManger
