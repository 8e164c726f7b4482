/*
 * Takes a popup from Show to its single close. ClosePopup raises OnClose, which ends the waits
 * begun by ShowAsync; a popup destroyed unclosed cancels them in OnDestroy.
 */
#include "plimora/ui/PlimoraUIPopupBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "plimora/ui/PlimoraUIManager.h"

namespace Plimora::UI {

PlimoraUIPopupBase::PlimoraUIPopupBase(const PlimoraUIPopupBase& other)
    : Engine::Behaviour(other),
      notificationManager(other.notificationManager),
      content(other.content),
      contentRich(other.contentRich),
      closeButton(other.closeButton),
      OnClose(other.OnClose) {}

Engine::EventHandle PlimoraUIPopupBase::Attach(Engine::Button* button, std::function<void()> handler) {
  // For a missing button the handle is 0, which Detach treats as nothing attached.
  return button ? button->onClick.AddListener(std::move(handler)) : 0;
}

void PlimoraUIPopupBase::Detach(Engine::Button* button, Engine::EventHandle& handle) {
  if (button && handle) button->onClick.RemoveListener(handle);
  handle = 0;
}

void PlimoraUIPopupBase::OnEnable() {
  ownCloseHandler_ = Attach(closeButton.get(), [self = Engine::Ref<PlimoraUIPopupBase>(this)] {
    if (self) self->ClosePopup();
  });
}

void PlimoraUIPopupBase::OnDisable() { Detach(closeButton.get(), ownCloseHandler_); }

void PlimoraUIPopupBase::OnDestroy() {
  // Destroyed without closing (its scene ended): nobody will ever see it close.
  auto waiters = std::move(closeWaiters_);
  for (auto& waiter : waiters) waiter.TrySetCanceled();
}

void PlimoraUIPopupBase::AddCloseButtonClicked(const UIAction& action) {
  if (closeButton) closeButtonActions_.Add(&closeButton->onClick, action);
}

void PlimoraUIPopupBase::RemoveCloseButtonClicked(const UIAction& action) {
  if (closeButton) closeButtonActions_.Remove(&closeButton->onClick, action);
}

void PlimoraUIPopupBase::SetContent(const std::string& text) {
  if (content) content->SetText(text);
  if (contentRich) contentRich->SetText(text);
}

void PlimoraUIPopupBase::Show() {
  if (notificationManager) notificationManager->OpenWindow();
  isClosed = false;
}

Engine::Task<> PlimoraUIPopupBase::ShowAsync(Engine::CancellationToken token) {
  Show();
  Engine::TaskCompletionSource<> closed;
  closeWaiters_.push_back(closed);
  // The listener holds its own copy of the source. Close and cancellation both use a Try call, so
  // the first to arrive decides and the other has no effect.
  OnClose.AddListener([closed]() mutable { closed.TrySetResult(); });
  // The destructor removes the token callback on every way out, also when the wait ends by
  // cancellation.
  struct Registration {
    Engine::CancellationRegistration r;
    ~Registration() { r.Dispose(); }
  } cancel{token.Register([closed]() mutable { closed.TrySetCanceled(); })};
  // From here on the popup may be gone: only locals are touched.
  Engine::Task<> wait = closed.GetTask();
  co_await wait;
}

void PlimoraUIPopupBase::ClosePopup() {
  if (isClosed) return;
  // Set before anything is raised, so a listener that calls ClosePopup again returns at once.
  isClosed = true;
  // Cleared before OnClose, so a listener that destroys the popup cannot have OnDestroy cancel
  // waits that the close should complete.
  closeWaiters_.clear();
  Engine::Ref<PlimoraUIPopupBase> self(this);
  if (notificationManager) notificationManager->CloseWindow();
  OnClose.Invoke();
  // A listener may have destroyed the popup; no member may be touched then.
  if (!self) return;
  OnClose.RemoveAllListeners();
  closeListeners_.Clear();
  Engine::Destroy(gameObject(), kDestroyDelaySeconds);
  PlimoraUIManager::Instance().ClosePopup(this);
}

}  // namespace Plimora::UI
