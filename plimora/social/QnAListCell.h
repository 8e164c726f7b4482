// QnAListCell: one of the user's own questions in the question list: its title, its date and the
// no-answer marker; a tap opens its detail. Pooled by the list; owned by its GameObject; main thread
// only.
#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "plimora/backend/BoardRecords.h"

namespace Plimora {

class QnAListCell : public Engine::Behaviour {
 public:
  // Set on the template.
  Engine::Ref<Engine::Text> _myQnAComment, _myQnADate;
  Engine::Ref<Engine::GameObject> _isAnswerText;

  QnAListCell() = default;
  QnAListCell(const QnAListCell& other);

  void Init(Network::PostList& post, std::function<void()> cellClick);
  void OnCellClick() {
    if (_cellClick) _cellClick();
  }

  // The part of a date-time text before its first "T"; the whole text when it has none.
  static std::string DatePart(const std::string& dateTime) { return dateTime.substr(0, dateTime.find('T')); }

 private:
  std::function<void()> _cellClick;
};

}  // namespace Plimora
