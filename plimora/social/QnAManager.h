// QnAManager: the question form that the settings open: a title and a question for the operators
// (under kMaxQuestionLength characters; a longer one shows the over-length popup and stays), the
// sent popup whose confirm opens the list of the user's own questions, and the close button. Made
// from its template on every opening; owned by its GameObject; main thread only.
//
//   Engine::Instantiate(Plimora::QnAManager::Template());
#pragma once

#include "engine/assets/Blueprints.h"
#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"
#include "plimora/social/QnAListUI.h"

namespace Plimora {

class QnAManager : public Engine::Behaviour {
 public:
  static constexpr const char* kBlueprint = "_Local/Blueprints/UI/Canvas/QnAUI";
  static constexpr int kMaxQuestionLength = 500;
  static constexpr const char* kSentContent = "문의가 전달되었습니다.";
  static constexpr const char* kFailedContent = "문의 전달에 실패하였습니다\n다시 시도해 주세요.";

  // Set on the template.
  Engine::Ref<Engine::InputField> _titleInput, _messageInput;
  Engine::Ref<Engine::GameObject> _overLengthPopup;
  Engine::Ref<QnAListUI> _qnaList;
  int _textMaxLength = kMaxQuestionLength;

  QnAManager() = default;
  QnAManager(const QnAManager& other);

  // The form and its list cell (QnAUIBlueprint.cpp).
  static void BuildTemplate(Engine::GameObject& root);
  // The template, registered on first use.
  static Engine::GameObject* Template() {
    if (!Engine::Blueprints::IsRegistered(kBlueprint)) RegisterTemplate();
    return Engine::Blueprints::Get(kBlueprint);
  }
  static void RegisterTemplate();

  Engine::Task<> SendQnAMessage();
  // The send button's: the send runs on by itself.
  void SendQnAMessageClick() { SendQnAMessage(); }
  void OnSuccessQnA();
  void OnFailedQnA();
  void OpenMyQnA();
  void OnClickCloseQnA();
};

}  // namespace Plimora
