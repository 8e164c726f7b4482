/*
 * Opens and closes a post-it in two steps each: ReadMemo and CloseMemo set the Read state and
 * start the animation, and OnFinishOpenMemo and OnFinishCloseMemo complete the change. The
 * completion comes from the read animator's frame events, or directly from the first step when no
 * animator runs. Each completion checks the Read state, so an event that arrives after the state
 * has turned is ignored.
 */
#include "plimora/social/MemoBtn.h"

#include "plimora/backend/NetworkManager.h"
#include "plimora/core/SimpleAnimationEvent.h"

namespace Plimora {

// _memoCloseAction and _reading are left out, so a copy starts with no close action pending and
// _reading false.
MemoBtn::MemoBtn(const MemoBtn& other)
    : InteractionBase(other),
      _readIcon(other._readIcon),
      _newIcon(other._newIcon),
      _cam(other._cam),
      _shakeAnimator(other._shakeAnimator),
      _readAnimator(other._readAnimator),
      btnClickAction(other.btnClickAction) {}

void MemoBtn::Start() {
  if (Engine::GameObject* icon = _newIcon.get()) icon->SetActive(false);
  Engine::Animator* reader = _readAnimator.get();
  SimpleAnimationEvent* hooks = reader ? reader->GetComponent<SimpleAnimationEvent>() : nullptr;
  if (!hooks) return;
  const Engine::Ref<MemoBtn> self(this);
  hooks->OnFrameEvent.resize(kClosedEvent + 1);
  hooks->OnFrameEvent[kOpenedEvent] = [self] {
    if (self) self->OnFinishOpenMemo();
  };
  hooks->OnFrameEvent[kClosedEvent] = [self] {
    if (self) self->OnFinishCloseMemo();
  };
}

void MemoBtn::SetBell(bool ring) {
  if (Engine::Animator* bell = _shakeAnimator.get()) bell->SetBool(kBellParameter, ring);
}

bool MemoBtn::IsBellRinging() const {
  const Engine::Animator* bell = _shakeAnimator.get();
  return bell && bell->GetBool(kBellParameter);
}

// The animator's parameter decides when there is an animator; _reading, written in step by
// SetReading, covers the other case.
bool MemoBtn::IsReading() const {
  const Engine::Animator* reader = _readAnimator.get();
  return reader ? reader->GetBool(kReadParameter) : _reading;
}

void MemoBtn::SetReading(bool reading) {
  _reading = reading;
  if (Engine::Animator* reader = _readAnimator.get()) reader->SetBool(kReadParameter, reading);
}

void MemoBtn::SetParentActive(Engine::Animator* animator, bool active) {
  Engine::Transform* parent = animator ? animator->transform()->parent() : nullptr;
  if (parent) parent->gameObject()->SetActive(active);
}

void MemoBtn::ReadMemo() {
  PrepareReadMemo();
  if (Engine::GameObject* icon = _readIcon.get()) icon->SetActive(false);
  if (Engine::GameObject* icon = _newIcon.get()) icon->SetActive(false);
  StopBellAni();
  // The opened post-it takes the resting one's place while it is read.
  SetParentActive(_shakeAnimator.get(), false);
  // Must precede the test below: an animator under an inactive parent is not isActiveAndEnabled,
  // and the open would end without its animation.
  SetParentActive(_readAnimator.get(), true);
  SetReading(true);
  const Engine::Animator* reader = _readAnimator.get();
  if (!reader || !reader->isActiveAndEnabled()) OnFinishOpenMemo();
}

void MemoBtn::CloseMemo(std::function<void()> action) {
  // A memo shown without its open animation has nothing to close: the close ends at once.
  const Engine::Animator* reader = _readAnimator.get();
  // Taken before SetReading(false), after which IsReading would be false and every close would
  // skip its animation.
  const bool animated = IsReading() && reader && reader->isActiveAndEnabled();
  SetReading(false);
  _memoCloseAction = std::move(action);
  if (Engine::Camera* camera = _cam.get()) camera->gameObject()->SetActive(true);
  if (!animated) OnFinishCloseMemo();
}

void MemoBtn::OnFinishOpenMemo() {
  if (!IsReading()) return;
  if (Engine::Camera* camera = _cam.get()) camera->gameObject()->SetActive(false);
  OnOpened();
}

void MemoBtn::OnFinishCloseMemo() {
  if (IsReading()) return;
  if (Engine::GameObject* icon = _readIcon.get()) icon->SetActive(true);
  if (Engine::Camera* camera = _cam.get()) camera->gameObject()->SetActive(false);
  // Moved out and cleared before the call, so an action that itself calls CloseMemo does not have
  // its new action wiped.
  std::function<void()> action = std::move(_memoCloseAction);
  _memoCloseAction = {};
  if (action) action();
  SetParentActive(_shakeAnimator.get(), true);
  SetParentActive(_readAnimator.get(), false);
  Network::NetworkManager::Instance()->CreateUserMenuOut(std::string(kMenuCode));
  OnClosed();
}

}  // namespace Plimora
