// PlimoraUICommonPopup: the app's standard message box (the template "CommonPopup"): a content
// line, an optional second line, the confirm button or confirm and cancel, and a look chosen by an
// options object (DefaultOptions unless SetOption says otherwise; WarningOptions adds the warning
// icon and the red second line). Show applies the options. Owned by its GameObject on the popup
// canvas; main thread only.
//
//   auto* popup = Plimora::UI::PlimoraUIManager::Instance().RequestGetCommonPopup();
//   (popup | setOption<PlimoraUICommonPopup::WarningOptions>() | setContent(title) | setSemicontent(detail)
//          | showCancelButton())->Show();
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "plimora/ui/PlimoraUIConfirmCancelPopup.h"

namespace Plimora::UI {

class PlimoraUICommonPopup : public PlimoraUIConfirmCancelPopup {
 public:
  enum class ButtonStyles { Confirm = 0, ConfirmCancel = 1 };

  class Options {
   public:
    virtual ~Options() = default;
    ButtonStyles ButtonStyle = ButtonStyles::Confirm;
    Engine::Vector2 RectSize{800, 420};
    Engine::Color ContentTextColor = Engine::Color::black();
    Engine::FontStyle ContentTextFontStyle = Engine::FontStyle::Normal;
    Engine::Color SemicontentTextColor = Engine::Color::black();
    Engine::FontStyle SemicontentTextFontStyle = Engine::FontStyle::Normal;
    float VerticalGroupSpacing = 70;

    // Run by Show: the kind's own adjustments, then the caller's action, then the button style.
    virtual void UpdateOptionFromPopupStyle(PlimoraUICommonPopup& popup);
  };
  class DefaultOptions : public Options {
   public:
    void UpdateOptionFromPopupStyle(PlimoraUICommonPopup& popup) override;
  };
  class WarningOptions : public Options {
   public:
    WarningOptions();
    void UpdateOptionFromPopupStyle(PlimoraUICommonPopup& popup) override;
  };

  // Parts set on the template.
  Engine::Ref<Engine::Text> _textSemicontent;
  Engine::Ref<Engine::VerticalLayoutGroup> _verticalLayoutGroup;
  Engine::Ref<Engine::GameObject> _waringIcon;
  Engine::Ref<Engine::RectTransform> _popupRect;

  PlimoraUICommonPopup() = default;
  // Parts only; a copy starts with fresh DefaultOptions.
  PlimoraUICommonPopup(const PlimoraUICommonPopup& other);

  // An empty text leaves the second line hidden.
  void SetSemicontent(const std::string& text);
  void ShowCancelButton() { option_->ButtonStyle = ButtonStyles::ConfirmCancel; }
  // Replaces the options with a new K; the action, when given, adjusts them at Show.
  template <class K>
  void SetOption(std::function<void(K&)> action = {});
  Options& option() const { return *option_; }
  bool IsSemicontentShown() const;

  void Awake() override;
  void Show() override;

 private:
  std::shared_ptr<Options> option_ = std::make_shared<DefaultOptions>();
  std::function<void(Options&)> optionAction_;
};

// An options kind of the common popup.
template <class K>
concept PopupOptionsKind = std::derived_from<K, PlimoraUICommonPopup::Options>;

template <class K>
void PlimoraUICommonPopup::SetOption(std::function<void(K&)> action) {
  static_assert(PopupOptionsKind<K>, "SetOption takes a kind of PlimoraUICommonPopup::Options");
  option_ = std::make_shared<K>();
  optionAction_ = {};
  if (action) optionAction_ = [action](Options& options) { action(static_cast<K&>(options)); };
}

}  // namespace Plimora::UI
