// ZurIduzInteractionBtnGroup: the office campus's HUD button row, one at a time, with the HUD's exit
// button, laid out for the user's controller layout. Each context button holds at most one click
// action: the sit button a seat binds while the player stands at it, the cafe and feedback buttons
// their counters', the desk bar the desk's, the screen-control row a meeting room's or town hall's
// screen. Part of the campus canvas; owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include <cstdint>
#include <functional>

#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "plimora/campus/ZurIduzScreenControllBtns.h"
#include "plimora/media/MediaControlInteraction.h"
#include "plimora/world/BenchInteraction.h"

namespace Plimora {

class CafeMenuBtn;
class FeedBackBtn;
class ZurIduzDesk;
class ZurIduzDeskBtns;
class ZurIduzStreamingModule;

class ZurIduzInteractionBtnGroup : public Engine::Behaviour {
 public:
  // Set in the scene; may be missing.
  Engine::Ref<ZurIduzScreenControllBtns> _screenControllBtns;
  Engine::Ref<ZurIduzDeskBtns> _deskBtn;
  Engine::Ref<Engine::Button> _sitBtn;
  Engine::Ref<Engine::Button> _feedbackBtn;
  Engine::Ref<Engine::Button> _cafeBtn;
  Engine::Ref<Engine::Button> _streamingFullScreenBtn;
  Engine::Ref<Engine::GameObject> exitButton;
  Engine::Ref<Engine::HorizontalLayoutGroup> _interactionBtnRoot;

  ZurIduzInteractionBtnGroup() = default;
  ZurIduzInteractionBtnGroup(const ZurIduzInteractionBtnGroup& other) = default;

  static ZurIduzInteractionBtnGroup* Instance() { return _instance.get(); }
  static bool IsNull() { return !_instance; }

  void ShowSitBtn(BenchInteraction* bench) {
    ShowBtn(_sitBtn.get(), [seat = Engine::Ref<BenchInteraction>(bench)] {
      if (seat) seat->InteractToBench();
    });
  }
  void HideSitBtn() { HideBtn(_sitBtn.get()); }
  void ShowDeskBtn(ZurIduzDesk* desk);
  void HideDeskBtn();
  ZurIduzDeskBtns* DeskBtn() const;
  ZurIduzScreenControllBtns* ScreenControllBtns() const { return _screenControllBtns.get(); }
  void ShowCafeBtn(CafeMenuBtn* cafeMenuBtn);
  void HideCafeBtn() { HideBtn(_cafeBtn.get()); }
  void ShowFeedBackBtn(FeedBackBtn* feedBackBtn);
  void HideFeedBackBtn() { HideBtn(_feedbackBtn.get()); }
  void ShowStreamingFullScreenBtn(ZurIduzStreamingModule* module);
  void HideStreamingFullScreenBtn() { HideBtn(_streamingFullScreenBtn.get()); }
  // Every click listener goes; the action is the one left.
  static void ShowBtn(Engine::Button* btn, std::function<void()> action);
  static void HideBtn(Engine::Button* btn);

  // The exit button's place and the row's right padding for the stored controller layout.
  void RefreshButtonPosition();
  static Engine::Vector2 ExitButtonPositionFor(std::int32_t controllerType);
  static int RightPaddingFor(std::int32_t controllerType);

  // The screen's controls take the row, shown; the screen bound before lets it go.
  void ShowScreenControllBtn(MediaControlInteraction* control);
  void HideScreenControllBtn();

  void Awake() override {
    if (!_instance) _instance = this;
    RefreshButtonPosition();
  }
  void OnDestroy() override {
    if (_instance.get() == this) _instance = nullptr;
  }

 private:
  static inline Engine::Ref<ZurIduzInteractionBtnGroup> _instance;
};

}  // namespace Plimora
