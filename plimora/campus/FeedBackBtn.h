// FeedBackBtn: the customer-feedback point at a campus counter (the cafe, the restaurant, the store).
// While the player stands in its trigger volume an in-world button and the HUD's feedback button
// show; the HUD's button opens a panel whose title and text go as a post to the counter's board.
// Owned by its GameObject; main thread only.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"

namespace Plimora {

class FeedBackBtn : public Engine::Behaviour {
 public:
  static constexpr const char* kTemplate = "Blueprints/ZurIduz/FeedbackPoint";
  static constexpr const char* kSentMessage = "고객의 소리가 전달되었습니다.";
  static constexpr const char* kFailedMessage = "고객의 소리를 전달하지 못했습니다.\n다시 시도 해주세요.";

  // `Cnt` counts the kinds and selects no board.
  enum class FeedbackTarget : std::int32_t { Cafe = 0, Restaurant = 1, Store = 2, Cnt = 3 };

  // Set in the scene.
  Engine::Ref<Engine::GameObject> feedBackCanvas;
  Engine::Ref<Engine::GameObject> worldCanvasBtn;
  Engine::Ref<Engine::InputField> titleInput;
  Engine::Ref<Engine::InputField> messageInput;
  FeedbackTarget _feedBackTarget = FeedbackTarget::Cnt;

  FeedBackBtn() = default;
  FeedBackBtn(const FeedBackBtn& other) = default;

  // The point with its trigger, in-world button and panel; the layout's field "target" names its board.
  static void BuildTemplate(Engine::GameObject& root);
  static FeedbackTarget TargetNamed(std::string_view name);

  void Awake() override;

  void OnCanvasUI();
  void OffCanvasUI();
  void OnClickFeedBackMenu();
  void OnClickClose();
  void SendFeedBackMessage();
  void OnSuccessFeedback();
  void OnFailedFeedback();

 private:
  void ClearInputs();
};

}  // namespace Plimora
