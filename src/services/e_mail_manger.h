#pragma once

#include <string_view>

/// Opens a prefilled message in the player's mail application. The game itself sends nothing.
namespace devava::EMailManger {

/// The feedback mail to the support address, with the device, the version and the time below the player's text.
void OpenDefalutEmail();
void OpenEmail(std::string_view to, std::string_view subject, std::string_view body);

}  // namespace devava::EMailManger
