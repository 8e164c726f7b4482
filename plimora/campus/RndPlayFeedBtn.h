// RndPlayFeedBtn: one reaction button of the document board's stand: a press on it sends its reaction
// and marks it at once, a press on the marked one takes the reaction back ("4206"); a successful post
// makes the stand redraw from the backend. Owned by its GameObject; main thread only.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "plimora/campus/RndPlayFeed.h"
#include "plimora/ui/HighlightButton.h"

namespace Plimora {

class RndPlayFeedBtn : public Engine::Behaviour {
 public:
  // Set per button in the scene.
  RndPlayFeed _feed = RndPlayFeed::Cnt;
  Engine::Ref<UI::HighlightButton> _highlightBtn;

  RndPlayFeedBtn() = default;
  RndPlayFeedBtn(const RndPlayFeedBtn& other) : Engine::Behaviour(other), _feed(other._feed), _highlightBtn(other._highlightBtn) {}

  void Init(const std::string& myFeedbackCode, const std::string& rndPlaySeqNo, std::function<void()> onSuccessFeedback);
  void OnClickBtn();
  void Select();
  void UnSelect();
  bool IsSelected() const { return _isSelected; }
  std::string Code() const { return RndPlayFeedCode(_feed); }

 private:
  void Send(const std::string& code);

  bool _isSelected = false;
  std::string _rndPlaySeqNo;
  std::function<void()> _onSuccessFeedback;
};

}  // namespace Plimora
