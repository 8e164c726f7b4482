// QnADetailUI: one of the user's questions with its first answer: title, date and text, then either
// the no-answer marker or the answer box with the answer's date and text. A refused question shows
// nothing new; a refused answer hides the answer box. A child panel of the question list; main thread
// only.
#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "plimora/backend/BoardRecords.h"

namespace Plimora {

class QnADetailUI : public Engine::Behaviour {
 public:
  // Set on the template.
  Engine::Ref<Engine::Text> _myQnATitle, _myQnADate, _myQnAComment, _answerDate, _answerComment;
  Engine::Ref<Engine::GameObject> _isAnswerText, _answerObj;

  QnADetailUI() = default;
  QnADetailUI(const QnADetailUI& other);

  Engine::Task<> Init(std::string postSeq);
  Engine::Task<> OnSuccessDetailQnA(Network::PostDetail detail);
};

}  // namespace Plimora
