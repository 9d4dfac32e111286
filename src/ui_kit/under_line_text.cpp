#include "ui_kit/under_line_text.h"

#include "engine/ui/button.h"

namespace devava {
namespace {

/// The width of each line that the text wraps after. The spaces between its words count, as they do when the text is
/// laid out; without them the line would break a word later than the text.
std::vector<float> WrappedLineWidths(ui::Text& text) {
  std::vector<float> widths;
  std::string line;
  for (const std::string& word : strings::Split(strings::Trim(text.GetText()), ' ')) {
    std::string longer = line.empty() ? word : line + ' ' + word;
    if (text.wrap && text.WidthOf(longer) >= text.object->Width()) {
      widths.push_back(text.WidthOf(line));
      longer = word;
    }
    line = std::move(longer);
  }
  return widths;
}

/// A line as long as the text, with a space wherever the text wraps.
std::string LineFor(ui::Text& text, char stroke) {
  const float strokeWidth = text.WidthOf(std::string(1, stroke));
  const long count = strokeWidth > 0 ? std::lrint(text.PreferredWidth() / strokeWidth) : 1;
  std::string line(std::max(count, 1L), stroke);

  const std::vector<float> wraps = WrappedLineWidths(text);
  for (size_t i = 0, start = 0, next = 0; i < line.size() && next < wraps.size(); ++i) {
    if (text.WidthOf(std::string(i - start, stroke)) < wraps[next]) continue;
    line[i] = ' ';
    start = i;
    ++next;
  }
  return line;
}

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
  // Only the text widget is copied: a copy of the rest would localise, click and underline in its turn.
  const Handle<Object> underline = Object::Create("Underline", text->object);
  underline->Stretch();
  const auto line = underline->Add<ui::Text>();
  CopyAuthoredValues(*text, *line);
  line->takesHits = false;
  line->SetText(LineFor(*text, underLineType == UnderLineType::Center ? '-' : '_'));

  if (!onClick) return;
  text->takesHits = true;
  text->object->GetOrAdd<ui::Button>()->onClick.Add(std::move(onClick));
}

}  // namespace devava
