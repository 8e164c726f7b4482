// ZurIduzScreenControllBtns: the campus HUD's row of media-screen controls. It has no media logic:
// the screen it serves (a meeting room's or the town hall's `MediaControlInteraction`) binds the
// controls that fit its content, and a new target or none clears them. Part of the campus canvas's
// button group; owned by its GameObject; main thread only.
#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace Plimora {

class MediaControlInteraction;

class ZurIduzScreenControllBtns : public Engine::Behaviour {
 public:
  // Set in the template; each may be missing.
  Engine::Ref<Engine::Button> _reportBtn;
  Engine::Ref<Engine::Button> _fullScreenBtn;
  Engine::Ref<Engine::Button> _nextPageBtn;
  Engine::Ref<Engine::Button> _prevPageBtn;
  Engine::Ref<Engine::Toggle> _videoPlayToggle;
  Engine::Ref<Engine::Toggle> _soundMutetoggle;
  Engine::Ref<Engine::Button> _youtubeUploadBtn;
  Engine::Ref<Engine::Button> _mediaUploadBtn;
  Engine::Ref<Engine::Button> _pdfUploadBtn;

  ZurIduzScreenControllBtns() = default;
  ZurIduzScreenControllBtns(const ZurIduzScreenControllBtns& other) = default;

  // The row of nine hidden controls under `parent`.
  static ZurIduzScreenControllBtns* BuildTemplate(Engine::Transform* parent);

  // The target binds its controls; none clears the row.
  void SetTargetBoard(MediaControlInteraction* zurIduzMediaBoardControl);
  MediaControlInteraction* TargetBoard() const { return _zurIduzMediaBoardControl.get(); }

  void RemoveAllButtons();
  // Listeners already there stay.
  static void ActiveButton(Engine::Button* button, std::function<void()> action);
  // The starting state is set before the action listens.
  static void ActiveToggle(Engine::Toggle* toggle, bool value, std::function<void(bool)> action);
  // Either may be null.
  static void DeactiveButton(Engine::Button* button, Engine::Toggle* toggle);
  void SetNextPageBtnAction(std::function<void()> action);
  void SetPrevPageBtnAction(std::function<void()> action);
  void OnSetTargetMediaBoard();
  void HideAllBtns();
  void HideMediaUploadBtn();
  void ShowMediaUploadBtn();

 private:
  Engine::Ref<MediaControlInteraction> _zurIduzMediaBoardControl;
};

}  // namespace Plimora
