#pragma once

#include "engine/ui/text.h"

namespace devava {

enum class UnderLineType { Bottom, Center };

/// Underlines or strikes through a text, with a copy of its object whose text is line characters, laid over it. The
/// line is built once.
class UnderLineText : public Component {
 public:
  /// With `onClick`, the text becomes a button as well.
  void CreateLink(Handle<ui::Text> text, Action onClick = {});

  void Describe(Properties& properties) override;

  Handle<ui::Text> linkText;
  UnderLineType underLineType = UnderLineType::Bottom;
  /// Underline `linkText` at start.
  bool autoLink = true;

 protected:
  void OnStart() override;
};

}  // namespace devava
