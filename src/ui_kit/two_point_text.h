#pragma once

#include "engine/ui/text.h"

namespace devava {

/// A text that is drawn justified: every wrapped line is widened with spaces until one more would make it wrap. It is
/// justified again when its text changes, not when its rectangle does.
class TwoPointText : public ui::Text {
 public:
  const std::string& ShownText() override;

  /// The words with `spacing` spaces between neighbours and one at the end, and `extra` more spread over the gaps.
  static std::string JoinWords(const std::vector<std::string>& words, int spacing, int extra);

 private:
  std::string Widened(std::string_view line);

  std::string m_JustifiedText;
  std::string m_lastJustifiedText;
};

}  // namespace devava
