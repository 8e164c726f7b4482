/*
 * Builds the row of media-screen controls and gives the serving screen the steps to show, bind and
 * clear them. A control's life here is a cycle: it is built hidden, shown with a listener by the
 * Active steps, and hidden and stripped of its listeners by DeactiveButton. The plain show and
 * hide methods change visibility alone and leave listeners in place. SetTargetBoard starts the
 * cycle by handing control to the target, or ends it when there is none.
 */
#include "plimora/campus/ZurIduzScreenControllBtns.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "plimora/campus/ZurIduzInteractionBtnGroup.h"
#include "plimora/media/MediaControlInteraction.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

namespace Build = UI::UIBuild;

// Visibility only; a missing control is skipped, which lets callers pass the template's references
// unchecked.
void SetShown(Engine::Component* control, bool shown) {
  if (control) control->gameObject()->SetActive(shown);
}

Engine::Button* HiddenButton(const char* name, Engine::Transform* row, const char* caption) {
  Engine::Button* button = Build::MakeButton(name, row, caption, {150, 110});
  button->gameObject()->SetActive(false);
  return button;
}

// Put together by hand from a frame, which serves as the toggle's target graphic, and a white
// label. The label's 140 by 100 leaves 5 units free on each side of the 150 by 110 control.
Engine::Toggle* HiddenToggle(const char* name, Engine::Transform* row, const char* caption) {
  Engine::RectTransform* rect = Build::Child(name, row, {150, 110});
  auto* toggle = rect->gameObject()->AddComponent<Engine::Toggle>();
  toggle->SetTargetGraphic(Build::Frame(*rect->gameObject(), Engine::Color(0.2f, 0.45f, 0.85f)));
  Build::MakeLabel("Text", rect, caption, {140, 100}, 30)->SetColor(Engine::Color::white());
  rect->gameObject()->SetActive(false);
  return toggle;
}

}  // namespace

ZurIduzScreenControllBtns* ZurIduzScreenControllBtns::BuildTemplate(Engine::Transform* parent) {
  // Over the context buttons, anchored at the bottom right as they are.
  Engine::RectTransform* row = Build::Child("ScreenControllBtns", parent, {1400, 120}, {0, 190}, {1, 0}, {1, 0});
  // The pivot matches the bottom-right anchor, so the offset of 190 is measured to the row's own
  // lower right corner and the row extends leftwards from there.
  row->SetPivot({1, 0});
  row->gameObject()->AddComponent<Engine::HorizontalLayoutGroup>()->SetChildAlignment(Engine::TextAnchor::MiddleRight);
  auto* btns = row->gameObject()->AddComponent<ZurIduzScreenControllBtns>();
  btns->_reportBtn = HiddenButton("ReportBtn", row, "신고");
  btns->_fullScreenBtn = HiddenButton("FullScreenBtn", row, "전체화면");
  btns->_prevPageBtn = HiddenButton("PrevPageBtn", row, "이전");
  btns->_nextPageBtn = HiddenButton("NextPageBtn", row, "다음");
  btns->_videoPlayToggle = HiddenToggle("VideoPlayToggle", row, "재생");
  btns->_soundMutetoggle = HiddenToggle("SoundMuteToggle", row, "음소거");
  btns->_youtubeUploadBtn = HiddenButton("YoutubeUploadBtn", row, "링크");
  btns->_mediaUploadBtn = HiddenButton("MediaUploadBtn", row, "앨범");
  btns->_pdfUploadBtn = HiddenButton("PdfUploadBtn", row, "문서");
  // The row is hidden on top of its hidden controls, so showing a control is not enough: the row
  // must be activated too before anything is seen.
  row->gameObject()->SetActive(false);
  return btns;
}

// The target is stored before it is called, so TargetBoard() already answers with it while
// Interaction runs. Without a target, the row cleared is the one the button group's instance
// holds, and without a group the call ends after storing null.
void ZurIduzScreenControllBtns::SetTargetBoard(MediaControlInteraction* zurIduzMediaBoardControl) {
  _zurIduzMediaBoardControl = zurIduzMediaBoardControl;
  if (!zurIduzMediaBoardControl) {
    if (ZurIduzInteractionBtnGroup* group = ZurIduzInteractionBtnGroup::Instance())
      if (ZurIduzScreenControllBtns* row = group->ScreenControllBtns()) row->RemoveAllButtons();
    return;
  }
  zurIduzMediaBoardControl->Interaction(true);
  zurIduzMediaBoardControl->SetIsInteraction(true);
}

// Buttons and toggles are paired only to save calls; report and play have nothing to do with each
// other. All nine controls are covered, while the row's own active state stays as it was.
void ZurIduzScreenControllBtns::RemoveAllButtons() {
  DeactiveButton(_reportBtn.get(), _videoPlayToggle.get());
  DeactiveButton(_fullScreenBtn.get(), _soundMutetoggle.get());
  DeactiveButton(_nextPageBtn.get(), nullptr);
  DeactiveButton(_prevPageBtn.get(), nullptr);
  DeactiveButton(_youtubeUploadBtn.get(), nullptr);
  DeactiveButton(_mediaUploadBtn.get(), nullptr);
  DeactiveButton(_pdfUploadBtn.get(), nullptr);
}

// Binding adds up: two calls without a DeactiveButton between them make one click run both
// actions. An empty action just shows the button.
void ZurIduzScreenControllBtns::ActiveButton(Engine::Button* button, std::function<void()> action) {
  if (!button) return;
  button->gameObject()->SetActive(true);
  if (action) button->onClick.AddListener(std::move(action));
}

// Only the new action is spared the starting value. Listeners left from an earlier binding can
// still be notified by SetIsOn, so clear the toggle first when rebinding.
void ZurIduzScreenControllBtns::ActiveToggle(Engine::Toggle* toggle, bool value, std::function<void(bool)> action) {
  if (!toggle) return;
  toggle->gameObject()->SetActive(true);
  toggle->SetIsOn(value);
  if (action) toggle->onValueChanged.AddListener(std::move(action));
}

// Dropping the listeners along with the visibility is what lets the next binding start from none.
// A toggle's on or off value is kept.
void ZurIduzScreenControllBtns::DeactiveButton(Engine::Button* button, Engine::Toggle* toggle) {
  if (button) {
    button->gameObject()->SetActive(false);
    button->onClick.RemoveAllListeners();
  }
  if (toggle) {
    toggle->gameObject()->SetActive(false);
    toggle->onValueChanged.RemoveAllListeners();
  }
}

// Replaces the action instead of adding to it, unlike ActiveButton, and leaves visibility alone.
// An empty action leaves the button with no listener.
void ZurIduzScreenControllBtns::SetNextPageBtnAction(std::function<void()> action) {
  if (!_nextPageBtn) return;
  _nextPageBtn->onClick.RemoveAllListeners();
  if (action) _nextPageBtn->onClick.AddListener(std::move(action));
}

void ZurIduzScreenControllBtns::SetPrevPageBtnAction(std::function<void()> action) {
  if (!_prevPageBtn) return;
  _prevPageBtn->onClick.RemoveAllListeners();
  if (action) _prevPageBtn->onClick.AddListener(std::move(action));
}

// Shows the two upload buttons without binding anything; their actions must come from elsewhere.
void ZurIduzScreenControllBtns::OnSetTargetMediaBoard() {
  SetShown(_mediaUploadBtn.get(), true);
  SetShown(_pdfUploadBtn.get(), true);
}

// Covers five buttons; the page buttons and both toggles keep their state. Listeners stay bound,
// so this does not replace RemoveAllButtons.
void ZurIduzScreenControllBtns::HideAllBtns() {
  for (Engine::Button* button :
       {_mediaUploadBtn.get(), _pdfUploadBtn.get(), _fullScreenBtn.get(), _reportBtn.get(), _youtubeUploadBtn.get()})
    SetShown(button, false);
}

// The listener survives being hidden, so this pair can switch the button off and on without
// rebinding.
void ZurIduzScreenControllBtns::HideMediaUploadBtn() { SetShown(_mediaUploadBtn.get(), false); }
void ZurIduzScreenControllBtns::ShowMediaUploadBtn() { SetShown(_mediaUploadBtn.get(), true); }

}  // namespace Plimora
