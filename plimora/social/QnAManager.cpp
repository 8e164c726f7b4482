/*
 * Sends the typed question to the board and reports the outcome in a popup. SendQnAMessage checks
 * the length, posts, and goes on to OnSuccessQnA or OnFailedQnA; confirming the success popup
 * calls OpenMyQnA, which shows and reloads the user's list.
 */
#include "plimora/social/QnAManager.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/input/TextUnits.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/ui/PlimoraUICommonPopup.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupExtensions.h"

namespace Plimora {

QnAManager::QnAManager(const QnAManager& other)
    : Engine::Behaviour(other),
      _titleInput(other._titleInput),
      _messageInput(other._messageInput),
      _overLengthPopup(other._overLengthPopup),
      _qnaList(other._qnaList),
      _textMaxLength(other._textMaxLength) {}

// The typed question stays until it is sent: a failed send keeps both fields for another try.
Engine::Task<> QnAManager::SendQnAMessage() {
  Engine::Ref<QnAManager> self(this);
  // Both texts are copied before the wait, so typing during the send does not change what is
  // posted.
  const std::string title = _titleInput ? _titleInput->text() : std::string();
  const std::string message = _messageInput ? _messageInput->text() : std::string();
  // Counted in UTF-16 units, not in bytes: 499 pass and 500 are refused. A character outside the
  // basic plane counts as two.
  if (Engine::TextUnits::Utf16Length(message) >= kMaxQuestionLength) {
    if (_overLengthPopup) _overLengthPopup->SetActive(true);
    co_return;
  }
  bool sent = false;
  try {
    sent = co_await Network::MiboNetworkManager::Instance().CreatePost(Network::BoardType::QNABoard, title, message, false);
  } catch (const std::exception& e) {
    Engine::Debug::LogError(std::string("QnAManager: the question was not sent: ") + e.what());
  }
  // The form can be closed during the send; then neither popup appears.
  if (!self) co_return;
  // A false result and a caught exception end in the same failure popup.
  if (!sent) {
    self->OnFailedQnA();
    co_return;
  }
  self->OnSuccessQnA();
  if (self->_titleInput) self->_titleInput->SetText("");
  if (self->_messageInput) self->_messageInput->SetText("");
}

void QnAManager::OnSuccessQnA() {
  // The popup may outlive the form, so its confirm action tests a Ref first.
  Engine::Ref<QnAManager> self(this);
  if (auto* popup = UI::PlimoraUIManager::Instance().RequestGetCommonPopup() | UI::setContent(kSentContent) |
                    UI::addConfirmButtonClicked([self] {
                      if (self) self->OpenMyQnA();
                    }))
    popup->Show();
}

void QnAManager::OnFailedQnA() {
  if (auto* popup = UI::PlimoraUIManager::Instance().RequestGetCommonPopup() | UI::setContent(kFailedContent))
    popup->Show();
}

void QnAManager::OpenMyQnA() {
  if (!_qnaList) return;
  _qnaList->gameObject()->SetActive(true);
  _qnaList->QnAListInit();
}

void QnAManager::OnClickCloseQnA() { Engine::Destroy(gameObject()); }

}  // namespace Plimora
