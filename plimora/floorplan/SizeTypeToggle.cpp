/*
 * Keeps the looks of the two style buttons opposite on a click and passes the choice on. Init
 * stores the callbacks and sets which buttons can be used; until then a click changes only the
 * looks. SetToggle goes through the click handlers, so choosing a style in code runs the callback
 * as well.
 */
#include "plimora/floorplan/SizeTypeToggle.h"

#include "engine/ui/Button.h"

namespace Plimora {
namespace {

void SetInteractable(const Engine::Ref<UI::HighlightButton>& button, bool on) {
  if (button && button->button()) button->button()->SetInteractable(on);
}

void Look(const Engine::Ref<UI::HighlightButton>& button, bool highlighted) {
  if (!button) return;
  if (highlighted) {
    button->ChangeToHighlight();
  } else {
    button->ChangeToNormalBtn();
  }
}

}  // namespace

void SizeTypeToggle::Init(bool hasbase, bool hasExr, std::function<void()> OnClickBaseAction,
                          std::function<void()> OnClickExpAction) {
  _onClickBaseAction = std::move(OnClickBaseAction);
  _onClickExrAction = std::move(OnClickExpAction);
  // Both are enabled first, because an earlier Init for another size type may have disabled one.
  SetInteractable(_base, true);
  SetInteractable(_exp, true);
  Look(_base, hasbase);
  if (!hasbase) SetInteractable(_base, false);
  if (!hasExr) {
    Look(_exp, false);
    SetInteractable(_exp, false);
  }
}

void SizeTypeToggle::OnClickBase() {
  Look(_base, true);
  Look(_exp, false);
  if (_onClickBaseAction) _onClickBaseAction();
}

void SizeTypeToggle::OnClickExr() {
  Look(_base, false);
  Look(_exp, true);
  if (_onClickExrAction) _onClickExrAction();
}

void SizeTypeToggle::SetToggle(std::string_view type) {
  if (type == "base") {
    OnClickBase();
  } else if (type == "expn") {
    OnClickExr();
  }
}

}  // namespace Plimora
