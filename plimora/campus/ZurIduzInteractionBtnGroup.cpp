/*
 * Binds the campus HUD's context buttons to whatever the caller passes in, and places the exit
 * button and the row from a table indexed by controller layout. The plain buttons go through
 * ShowBtn and HideBtn, which both clear the listeners first, so an earlier target's action cannot
 * survive into a later showing. The desk bar and the screen-control row get a target instead of a
 * click action. Parts set in the scene are tested before use, and a missing one turns its call
 * into a no-op.
 */
#include "plimora/campus/ZurIduzInteractionBtnGroup.h"

#include <array>
#include <utility>

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "plimora/avatar/ControllerManager.h"
#include "plimora/campus/CafeMenuBtn.h"
#include "plimora/campus/FeedBackBtn.h"
#include "plimora/campus/ZurIduzDeskBtns.h"
#include "plimora/campus/ZurIduzStreamingModule.h"

namespace Plimora {
namespace {

struct ExitLayout {
  Engine::Vector2 exitButton;
  int rightPadding;
};

// By controller layout; an unknown one takes the first's.
constexpr std::array<ExitLayout, 4> kLayouts = {{
    {{-170, 249}, 443},
    {{-170, 383}, 443},
    {{-170, 405}, 443},
    {{-170, 450}, 166},
}};

const ExitLayout& LayoutFor(std::int32_t controllerType) {
  // Both ends are checked before the cast to size_t, where a negative number would turn into a
  // huge index. Type 3 gives the last row, while 4 and -1 both give row 0: exit button at (-170,
  // 249), padding 443.
  if (controllerType < 0 || controllerType >= static_cast<std::int32_t>(kLayouts.size())) return kLayouts[0];
  return kLayouts[static_cast<std::size_t>(controllerType)];
}

}  // namespace

Engine::Vector2 ZurIduzInteractionBtnGroup::ExitButtonPositionFor(std::int32_t controllerType) {
  return LayoutFor(controllerType).exitButton;
}

int ZurIduzInteractionBtnGroup::RightPaddingFor(std::int32_t controllerType) {
  return LayoutFor(controllerType).rightPadding;
}

void ZurIduzInteractionBtnGroup::ShowBtn(Engine::Button* btn, std::function<void()> action) {
  if (!btn) return;
  btn->onClick.RemoveAllListeners();
  if (action) btn->onClick.AddListener(std::move(action));
  btn->gameObject()->SetActive(true);
}

void ZurIduzInteractionBtnGroup::HideBtn(Engine::Button* btn) {
  if (!btn) return;
  btn->onClick.RemoveAllListeners();
  btn->gameObject()->SetActive(false);
}

ZurIduzDeskBtns* ZurIduzInteractionBtnGroup::DeskBtn() const { return _deskBtn.get(); }

void ZurIduzInteractionBtnGroup::ShowDeskBtn(ZurIduzDesk* desk) {
  if (_deskBtn) _deskBtn->Show(desk);
}

void ZurIduzInteractionBtnGroup::HideDeskBtn() {
  if (_deskBtn) _deskBtn->Hide();
}

void ZurIduzInteractionBtnGroup::ShowCafeBtn(CafeMenuBtn* cafeMenuBtn) {
  // The click handler keeps a Ref and tests it when pressed, not when shown, so a press without a
  // counter does nothing.
  ShowBtn(_cafeBtn.get(), [board = Engine::Ref<CafeMenuBtn>(cafeMenuBtn)] {
    if (board) board->OnClickShowCafeteriaMenu();
  });
}

void ZurIduzInteractionBtnGroup::ShowFeedBackBtn(FeedBackBtn* feedBackBtn) {
  ShowBtn(_feedbackBtn.get(), [point = Engine::Ref<FeedBackBtn>(feedBackBtn)] {
    if (point) point->OnClickFeedBackMenu();
  });
}

void ZurIduzInteractionBtnGroup::ShowStreamingFullScreenBtn(ZurIduzStreamingModule* module) {
  ShowBtn(_streamingFullScreenBtn.get(), [stream = Engine::Ref<ZurIduzStreamingModule>(module)] {
    if (stream) stream->OnClickFullScreenBtn();
  });
}

void ZurIduzInteractionBtnGroup::ShowScreenControllBtn(MediaControlInteraction* control) {
  if (!control || !_screenControllBtns) return;
  // Showing the same screen again skips the hide, so its interaction flag is not cleared in
  // between.
  if (_screenControllBtns->TargetBoard() != control) HideScreenControllBtn();
  _screenControllBtns->SetTargetBoard(control);
  _screenControllBtns->gameObject()->SetActive(true);
}

void ZurIduzInteractionBtnGroup::HideScreenControllBtn() {
  if (!_screenControllBtns) return;
  // A screen the player left must not bind the row again when its content changes.
  if (MediaControlInteraction* left = _screenControllBtns->TargetBoard()) left->SetIsInteraction(false);
  // Cleared only after the old screen was read from the row and told to let go; the other way
  // round it could not be found.
  _screenControllBtns->SetTargetBoard(nullptr);
  _screenControllBtns->gameObject()->SetActive(false);
}

void ZurIduzInteractionBtnGroup::RefreshButtonPosition() {
  const std::int32_t type = ControllerManager::GetControllerType();
  if (exitButton)
    if (auto* rect = exitButton->GetComponent<Engine::RectTransform>()) rect->SetAnchoredPosition(ExitButtonPositionFor(type));
  if (!_interactionBtnRoot) return;
  // The whole padding is read, changed on the right and written back, which leaves the other three
  // sides as the scene set them.
  Engine::RectOffset padding = _interactionBtnRoot->padding();
  padding.right = RightPaddingFor(type);
  _interactionBtnRoot->SetPadding(padding);
  Engine::LayoutRebuilder::MarkLayoutForRebuild(Engine::RectTransform::Of(_interactionBtnRoot->transform()));
}

}  // namespace Plimora
