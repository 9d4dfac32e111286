/*
 * Justifies text by asking the layout itself where lines break. ShownText cuts the text at its
 * line starts, has Widened fill each wrapped line and joins the results; Widened tries ever wider
 * spacings, passing each line that JoinWords builds through LineStartsOf.
 */
#include "ui_kit/two_point_text.h"

namespace devava {

const std::string& TwoPointText::ShownText() {
  if (GetText() == m_lastJustifiedText) return m_JustifiedText;
  m_lastJustifiedText = GetText();
  m_JustifiedText.clear();
  const std::vector<size_t> starts = LineStartsOf(GetText());
  for (size_t i = 0; i < starts.size(); ++i) {
    const bool isLast = i + 1 == starts.size();
    const std::string line = GetText().substr(starts[i], isLast ? std::string::npos : starts[i + 1] - starts[i]);
    // The last line and a line ended by a newline did not wrap, so they keep their own spacing.
    m_JustifiedText += isLast || line.ends_with('\n') ? line : Widened(line);
  }
  return m_JustifiedText;
}

std::string TwoPointText::Widened(std::string_view line) {
  const std::vector<std::string> words = strings::Words(line);
  // The width test also ends the searches where spaces never wrap the line.
  const auto fits = [&](int spacing, int extra) {
    const std::string joined = JoinWords(words, spacing, extra);
    return spacing < object->Width() && LineStartsOf(joined).size() == 1;
  };
  if (words.size() < 2 || !fits(1, 0)) return std::string(line);

  int spacing = 1;
  while (fits(spacing + 1, 0)) ++spacing;
  // At least one gap goes without an extra, since one in every gap is the wider spacing that has
  // just failed.
  int extra = 0;
  while (extra + 2 < std::ssize(words) && fits(spacing, extra + 1)) ++extra;
  return JoinWords(words, spacing, extra);
}

std::string TwoPointText::JoinWords(const std::vector<std::string>& words, int spacing, int extra) {
  const int gaps = std::ssize(words) - 1;
  std::string line;
  for (int gap = 1, placed = 0; gap <= gaps; ++gap) {
    // Spreads the extras evenly: with 4 gaps and 2 extras the first goes to gap 2 and the second
    // to gap 4.
    const long nextExtra = extra > 1 ? std::lrint((placed + 1.0) * gaps / extra) : 1;
    const bool getsExtra = placed < extra && nextExtra == gap;
    placed += getsExtra;
    line += words[gap - 1] + std::string(spacing + getsExtra, ' ');
  }
  return words.empty() ? line : line + words.back() + ' ';
}

}  // namespace devava
