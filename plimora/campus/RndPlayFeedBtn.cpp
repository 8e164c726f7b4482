/*
 * Turns presses into feedback posts: the look and the selected state change at once, the code is
 * sent, and a successful post runs the callback from Init. The next Init overwrites both with the
 * answer it is given.
 */
#include "plimora/campus/RndPlayFeedBtn.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "plimora/backend/NetworkManager.h"

namespace Plimora {

void RndPlayFeedBtn::Init(const std::string& myFeedbackCode, const std::string& rndPlaySeqNo,
                          std::function<void()> onSuccessFeedback) {
  _rndPlaySeqNo = rndPlaySeqNo;
  _onSuccessFeedback = std::move(onSuccessFeedback);
  // Without the first test, a button that stands for no reaction would match an empty own code and
  // show as selected.
  _isSelected = !Code().empty() && myFeedbackCode == Code();
  if (!_highlightBtn) return;
  if (_isSelected)
    _highlightBtn->ChangeToHighlight();
  else
    _highlightBtn->ChangeToNormalBtn();
}

void RndPlayFeedBtn::OnClickBtn() { _isSelected ? UnSelect() : Select(); }

void RndPlayFeedBtn::Select() {
  if (_isSelected) return;
  if (Code().empty()) {
    Engine::Debug::LogWarning("[RndPlayFeedBtn] " + gameObject()->name() + " stands for no reaction");
    return;
  }
  if (_highlightBtn) _highlightBtn->ChangeToHighlight();
  // Set before the answer comes, so a second press meanwhile goes to UnSelect.
  _isSelected = true;
  Send(Code());
}

void RndPlayFeedBtn::UnSelect() {
  if (!_isSelected) return;
  if (_highlightBtn) _highlightBtn->ChangeToNormalBtn();
  _isSelected = false;
  Send(ToText(FeedbackCode::RND_PlayDeleteCode));
}

void RndPlayFeedBtn::Send(const std::string& code) {
  Network::NetworkManager::Instance()->SetRndPlayFeedback(
      _rndPlaySeqNo, code,
      [self = Engine::Ref<RndPlayFeedBtn>(this)] {
        if (self && self->_onSuccessFeedback) self->_onSuccessFeedback();
      },
      {});
}

}  // namespace Plimora
