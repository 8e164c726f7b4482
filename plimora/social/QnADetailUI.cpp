/*
 * Loads one question and then its answer, in two requests. Init turns the cell's text id into a
 * number, fetches the post and hands it to OnSuccessDetailQnA, which fills and shows the panel
 * before it asks for the reply. Both are coroutines that can outlive the panel, so each holds a
 * Ref to it and tests that after a wait before touching members.
 */
#include "plimora/social/QnADetailUI.h"

#include <charconv>
#include <exception>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RichTextMarkup.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/social/QnAListCell.h"

namespace Plimora {
namespace {

// User text is escaped so that tags typed into a question or an answer appear as plain characters.
void ShowQnAText(const Engine::Ref<Engine::Text>& label, const std::string& text) {
  if (label) label->SetText(Engine::RichTextMarkup::Escape(text));
}

}  // namespace

QnADetailUI::QnADetailUI(const QnADetailUI& other)
    : Engine::Behaviour(other),
      _myQnATitle(other._myQnATitle),
      _myQnADate(other._myQnADate),
      _myQnAComment(other._myQnAComment),
      _answerDate(other._answerDate),
      _answerComment(other._answerComment),
      _isAnswerText(other._isAnswerText),
      _answerObj(other._answerObj) {}

// postSeq is taken by value: the coroutine owns its copy, whatever happens to the caller's string.
Engine::Task<> QnADetailUI::Init(std::string postSeq) {
  Engine::Ref<QnADetailUI> self(this);
  std::int32_t number = 0;
  const auto [end, error] = std::from_chars(postSeq.data(), postSeq.data() + postSeq.size(), number);
  // The whole text has to be a number that fits 32 bits; "12a" or an empty text ends here without
  // a request.
  if (error != std::errc() || end != postSeq.data() + postSeq.size()) co_return;
  std::optional<Network::PostDetail> detail;
  try {
    detail = co_await Network::MiboNetworkManager::Instance().GetPostDetail(Network::BoardType::QNABoard, number);
  } catch (const std::exception& e) {
    Engine::Debug::LogError(std::string("QnADetailUI: the question is unreadable: ") + e.what());
  }
  // detail stays empty after a caught exception, so the panel keeps what it showed before.
  if (!self || !detail) co_return;
  co_await self->OnSuccessDetailQnA(std::move(*detail));
}

Engine::Task<> QnADetailUI::OnSuccessDetailQnA(Network::PostDetail detail) {
  Engine::Ref<QnADetailUI> self(this);
  ShowQnAText(_myQnATitle, detail.postTitleName.value_or(""));
  if (_myQnADate) _myQnADate->SetText(QnAListCell::DatePart(detail.registrationDatetime.value_or("")));
  ShowQnAText(_myQnAComment, detail.postDetailContent.value_or(""));
  if (_isAnswerText) _isAnswerText->SetActive(detail.replyCount == 0);
  // The answer box is hidden even when there are replies, so a reused panel does not show the
  // previous question's answer while the new one loads.
  if (_answerObj) _answerObj->SetActive(false);
  gameObject()->SetActive(true);
  if (detail.replyCount == 0) co_return;
  std::optional<std::vector<Network::ReplyDetail>> replies;
  try {
    replies = co_await Network::MiboNetworkManager::Instance().GetPostReplyListByPage(Network::BoardType::QNABoard,
                                                                                      detail.postSeqNo, 1, 1);
  } catch (const std::exception& e) {
    Engine::Debug::LogError(std::string("QnADetailUI: the answer is unreadable: ") + e.what());
  }
  // On a failed or empty reply list the question stays visible, with neither the marker nor the
  // answer box.
  if (!self || !replies || replies->empty()) co_return;
  const Network::ReplyDetail& answer = replies->front();
  if (self->_answerDate) self->_answerDate->SetText(QnAListCell::DatePart(answer.registrationDatetime.value_or("")));
  ShowQnAText(self->_answerComment, answer.replyDetailContent.value_or(""));
  if (self->_answerObj) self->_answerObj->SetActive(true);
}

}  // namespace Plimora
