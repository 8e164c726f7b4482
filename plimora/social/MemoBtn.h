// MemoBtn: a memo object standing in a place: the current interaction when the player is near,
// with a bell that rings while it has something unread and a read animation that opens it and
// closes it again. The read animator raises its open and close ends through the SimpleAnimationEvent
// on its object (events 0 and 1); without a running read animator an open or a close ends at once. A
// subclass says what reading prepares and what follows the open, the close and a failed read.
// Owned by its GameObject; main thread only.
//
//   memo->ReadMemo();                        // opens; OnOpened follows the animation's end
//   memo->CloseMemo([] { AfterClose(); });   // closes; OnClosed follows
#pragma once

#include <functional>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "plimora/world/InteractionBase.h"

namespace Plimora {

class MemoBtn : public InteractionBase {
 public:
  static constexpr const char* kBellParameter = "Bell";
  static constexpr const char* kReadParameter = "Read";
  static constexpr const char* kMenuCode = "2206";
  static constexpr int kOpenedEvent = 0;
  static constexpr int kClosedEvent = 1;

  // ---- set on the template ----
  Engine::Ref<Engine::GameObject> _readIcon;
  // Hidden when the object starts.
  Engine::Ref<Engine::GameObject> _newIcon;
  // On for the close animation only.
  Engine::Ref<Engine::Camera> _cam;
  Engine::Ref<Engine::Animator> _shakeAnimator;
  Engine::Ref<Engine::Animator> _readAnimator;

  // The object's own click; none for the home's post-its.
  std::function<void()> btnClickAction;

  MemoBtn() = default;
  MemoBtn(const MemoBtn& other);

  void Start() override;
  void OnStartInteraction() override {}
  void OnFinshInteraction() override { StopBellAni(); }

  void PlayBellAni() { SetBell(true); }
  void StopBellAni() { SetBell(false); }
  bool IsBellRinging() const;
  void ReadMemo();
  // Starts the close animation; action runs when it ends.
  void CloseMemo(std::function<void()> action);
  // The end hooks of the two animations; each acts only in its own state of "Read".
  void OnFinishOpenMemo();
  void OnFinishCloseMemo();
  void OnClickBtn() {
    if (btnClickAction) btnClickAction();
  }

 protected:
  virtual void PrepareReadMemo() {}
  virtual void OnOpened() {}
  virtual void OnClosed() {}
  virtual void OnFailReadMemo() {}

 private:
  void SetBell(bool ring);
  bool IsReading() const;
  void SetReading(bool reading);
  static void SetParentActive(Engine::Animator* animator, bool active);

  std::function<void()> _memoCloseAction;
  // Without a read animator the state of "Read" is kept here.
  bool _reading = false;
};

}  // namespace Plimora
