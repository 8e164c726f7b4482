/*
 * Fills a list cell from a post and keeps the callback for its tap.
 */
#include "plimora/social/QnAListCell.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RichTextMarkup.h"

namespace Plimora {

QnAListCell::QnAListCell(const QnAListCell& other)
    : Engine::Behaviour(other),
      _myQnAComment(other._myQnAComment),
      _myQnADate(other._myQnADate),
      _isAnswerText(other._isAnswerText) {}

void QnAListCell::Init(Network::PostList& post, std::function<void()> cellClick) {
  if (_myQnAComment) _myQnAComment->SetText(Engine::RichTextMarkup::Escape(post.postTitleName.value_or("")));
  // Writes the shortened date back into the caller's post, "2024-05-01T09:30:15" becoming
  // "2024-05-01"; the field is then set, so it can be dereferenced below.
  post.registrationDatetime = DatePart(post.registrationDatetime.value_or(""));
  if (_myQnADate) _myQnADate->SetText(*post.registrationDatetime);
  if (_isAnswerText) _isAnswerText->SetActive(post.postReplyCount < 1);
  _cellClick = std::move(cellClick);
}

}  // namespace Plimora
