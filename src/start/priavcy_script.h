#pragma once

#include "engine/scene/component.h"

namespace devava {

namespace ui {
class Text;
}

/// The privacy dialog of the first start. It offers no refusal. Its layout binds the three operations to its buttons.
class PriavcyScript : public Component {
 public:
  /// Stores the consent and destroys the dialog.
  void ClickAccept();
  /// Each opens its page over the dialog.
  void ClickPrivacyPolicy();
  void ClickTermsOfService();

  void Describe(Properties& properties) override;
};

/// Makes the dialog's box as tall as its text needs.
class Adapt_Privact : public Component {
 public:
  /// The height of everything in the box but the text.
  static constexpr float kFrameHeight = 510;

  void Describe(Properties& properties) override;

 protected:
  void OnStart() override;

 private:
  Handle<Object> Dialog;
  Handle<ui::Text> Text;
};

}  // namespace devava
