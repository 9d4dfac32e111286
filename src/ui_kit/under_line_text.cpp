#include "ui_kit/under_line_text.h"

#include <cmath>

#include "engine/ui/button.h"
#include "i18n/change_language.h"

namespace devava {
namespace {

/// The width of each line that the text wraps after: its words' widths added up, the blanks between them left out.
std::vector<float> WrappedLineWidths(ui::Text& text) {
  std::vector<float> widths;
  float line = 0;
  for (const std::string& word : strings::Split(strings::Trim(text.GetText()), ' ')) {
    const float width = text.WidthOf(word);
    if (text.wrap && line + width >= text.object->Width()) {
      widths.push_back(line);
      line = width;
    } else {
      line += width;
    }
  }
  return widths;
}

/// As many line characters as the text is long, with a blank at each of the widths.
std::string LineFor(ui::Text& text, char stroke, const std::vector<float>& wraps) {
  const float strokeWidth = text.WidthOf(std::string(1, stroke));
  const long count = strokeWidth > 0 ? std::lrint(text.PreferredWidth() / strokeWidth) : 1;
  std::string line(std::max(count, 1L), stroke);
  for (size_t i = 0, start = 0, next = 0; i < line.size() && next < wraps.size(); ++i) {
    if (text.WidthOf(std::string(i - start, stroke)) < wraps[next]) continue;
    line[i] = ' ';
    start = i;
    ++next;
  }
  return line;
}

/// The air between the lowest ink of the words and the top of their underline, in ems.
constexpr float kUnderlineGap = 0.1f;
/// Letters that reach as low as the face's descenders go: an underline lies below them whether or not its words
/// have any, so that links side by side are underlined at one depth.
constexpr std::string_view kDescenders = "gjpqy";

}  // namespace

void UnderLineText::Describe(Properties& properties) {
  properties.Add("linkText", linkText);
  properties.Add("underLineType", underLineType);
  properties.Add("autoLink", autoLink);
}

void UnderLineText::OnStart() {
  if (autoLink) CreateLink(linkText);
}

void UnderLineText::CreateLink(Handle<ui::Text> text, Action onClick) {
  if (!text) return;
  const Handle<Object> underline = text->object->Clone(text->object);
  underline->SetName("Underline");
  underline->SetScale(1);
  underline->Stretch();
  for (const Handle<ui::Graphic>& graphic : underline->GetAllInDescendants<ui::Graphic>(Inactive::Include)) {
    graphic->takesHits = false;
  }
  // The copy neither underlines itself nor is worded again when the language changes, which would put the words
  // back in place of the line.
  if (const auto own = underline->Get<UnderLineText>()) own->autoLink = false;
  if (const auto wording = underline->Get<ChangeLanguage>()) wording->DestroyComponentNow();

  const auto line = underline->Get<ui::Text>();
  const std::vector<float> wraps = WrappedLineWidths(*line);
  line->SetText(LineFor(*line, underLineType == UnderLineType::Center ? '-' : '_', wraps));
  // An underline lies below the lowest ink of its words, whose descenders and marks reach lower in some scripts than
  // the line character's own place.
  if (underLineType == UnderLineType::Bottom) {
    const float below = std::max(text->DrawnInk().below, text->InkOf(kDescenders).below);
    const float drop = below + line->DrawnInk().above + kUnderlineGap * text->FittedSize();
    if (drop > 0) {
      underline->SetOffsetMin({0, -drop});
      underline->SetOffsetMax({0, -drop});
    }
  }

  if (!onClick) return;
  text->takesHits = true;
  text->object->GetOrAdd<ui::Button>()->onClick.Add(std::move(onClick));
}

}  // namespace devava
