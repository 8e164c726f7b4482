// PopupUI: the older message popup: one placed in a scene, reached through the instance that woke
// last, and reused for every message (set the content, then the buttons, then Show). A click on
// either button hides it, then runs that button's action. Owned by its GameObject; main thread only.
//
//   auto* popup = Plimora::UI::PopupUI::Instance();
//   popup->SetContent("저장할까요?", "");
//   popup->SetConfirmBtn("확인", [] { Save(); });
//   popup->Show();
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "plimora/ui/NotificationPanel.h"
#include "plimora/ui/UIAction.h"

namespace Plimora::UI {

class PopupUI : public Engine::Behaviour {
 public:
  static constexpr Engine::Vector2 DefaultRect{800, 420};
  static constexpr Engine::Vector2 BigRect{800, 500};
  static constexpr Engine::Vector2 WarningRect{800, 550};
  static constexpr Engine::Vector2 BigWarningRect{872, 675};
  static constexpr Engine::Color WarningTextColor{254.0f / 255.0f, 113.0f / 255.0f, 110.0f / 255.0f, 1.0f};
  static constexpr float WaringSpacing = 90;
  static constexpr float NormalSpacing = 70;

  // Parts set on the template.
  Engine::Ref<Engine::Text> _popupContent;
  Engine::Ref<Engine::Text> _popupSemiContent;
  Engine::Ref<Engine::Button> _confirmBtn;
  Engine::Ref<Engine::Text> _confirmBtn_text;
  Engine::Ref<Engine::Button> _cancelBtn;
  Engine::Ref<Engine::Text> _cancelBtn_text;
  Engine::Ref<Engine::VerticalLayoutGroup> _verticalLayoutGroup;
  Engine::Ref<Engine::GameObject> _root;
  Engine::Ref<Engine::GameObject> _btnRoot;
  Engine::Ref<Engine::GameObject> _waringIcon;
  Engine::Ref<Engine::RectTransform> _popupRect;
  Engine::Ref<NotificationPanel> _notification;

  PopupUI() = default;
  PopupUI(const PopupUI& other) = default;

  // The PopupUI that woke last, also after it was destroyed (then null).
  static PopupUI* Instance() { return instance_.get(); }

  void SetContent(const std::string& content, const std::string& semiContent);
  void SetWarningContent(const std::string& content, const std::string& semiContent, bool big);
  // The caption, and the action that replaces the earlier one; the button shows.
  void SetConfirmBtn(const std::string& caption, const UIAction& action);
  void SetCancelBtn(const std::string& caption, const UIAction& action);
  void Show();
  void Hide();
  bool GetState() const;
  // The template's buttons call it on every click.
  void OnClickBtn() { Hide(); }

  void Awake() override;

 private:
  void Layout(float spacing, Engine::Vector2 box, Engine::FontStyle contentStyle, const std::string& content);
  static void SetButton(Engine::Button* button, Engine::Text* label, const std::string& caption,
                        const UIAction& action);

  static inline Engine::Ref<PopupUI> instance_;
};

}  // namespace Plimora::UI
