#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace devava {

/// Schedules a week of local reminders, at the player's stored hours, whenever the game loses the focus or closes.
class NotificationControl : public Component {
 public:
  struct NotificationMessage {
    int Id = 0;
    /// "daily" or "normal".
    std::string Category;
    std::string Title;
    std::string Content;
  };

  /// Replaces the scheduled week. Does nothing for the hours "-1", and schedules nothing before the first focus loss.
  void SendOneWeakMessage();

 protected:
  void OnWake() override;

 private:
  /// Readies the phone's message server, once.
  void SetUp();
  void OnFocusChanged(bool focused);
  void OnQuit();

  /// The code of the next reminder; each week starts again at 0, and so replaces the last.
  int mRequestCode = 0;
  /// The hours of the last week that was scheduled.
  std::string WillSendTime = "-1";
  bool serverReady = false;
  std::string appname;
  // Localised at the first focus loss, when the language tables are there.
  std::vector<NotificationMessage> DailMessage;
  std::vector<NotificationMessage> NormalMessage;
};

}  // namespace devava
