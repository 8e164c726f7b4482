// PlimoraUIPopupBase: the base of every modal popup made by PlimoraUIManager from a template: a
// content text, an optional close button, the close event and the open and close movement. The
// caller configures it (PopupExtensions.h), shows it and may await its close; it closes once and is
// destroyed 0.3 s later. Owned by its GameObject on the popup canvas; main thread only.
//
//   popup->SetContent("저장할까요?");
//   co_await popup->ShowAsync({});   // until it closes
#pragma once

#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"
#include "plimora/ui/NotificationPanel.h"
#include "plimora/ui/UIAction.h"

namespace Plimora::UI {

class PlimoraUIPopupBase : public Engine::Behaviour {
 public:
  static constexpr float kDestroyDelaySeconds = 0.3f;

  // Parts set on the template; each may be absent.
  Engine::Ref<NotificationPanel> notificationManager;
  Engine::Ref<Engine::Text> content;
  Engine::Ref<Engine::RichTextLabel> contentRich;
  Engine::Ref<Engine::Button> closeButton;
  // Raised once when the popup closes. Listeners set on the template stay; those added in code are
  // dropped after it was raised.
  Engine::UIEvent<> OnClose;

  PlimoraUIPopupBase() = default;
  // Settings and parts; a copy starts open, with no listeners of code and no waiters.
  PlimoraUIPopupBase(const PlimoraUIPopupBase& other);

  bool IsClosed() const { return isClosed; }

  virtual void AddCloseButtonClicked(const UIAction& action);
  virtual void RemoveCloseButtonClicked(const UIAction& action);
  virtual void SetContent(const std::string& text);
  // Starts the open movement and clears the closed mark.
  virtual void Show();
  // Show, then wait until the popup closes. Ends as cancelled when the token is cancelled (the
  // popup stays open) or when the popup is destroyed without having closed.
  virtual Engine::Task<> ShowAsync(Engine::CancellationToken token);
  // Once: marks it closed, starts the close movement, raises OnClose, destroys the popup 0.3 s later
  // and drops it from the UI manager's active popups.
  virtual void ClosePopup();

  void AddPopupClosed(const UIAction& action) { closeListeners_.Add(&OnClose, action); }
  void RemovePopupClosed(const UIAction& action) { closeListeners_.Remove(&OnClose, action); }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  // Attaches `handler` to the button's click while the popup is enabled; returns the handle.
  static Engine::EventHandle Attach(Engine::Button* button, std::function<void()> handler);
  static void Detach(Engine::Button* button, Engine::EventHandle& handle);

  bool isClosed = false;

 private:
  UIActionList closeButtonActions_;
  UIActionList closeListeners_;
  std::vector<Engine::TaskCompletionSource<>> closeWaiters_;
  Engine::EventHandle ownCloseHandler_ = 0;
};

}  // namespace Plimora::UI
