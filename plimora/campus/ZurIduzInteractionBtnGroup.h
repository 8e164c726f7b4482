// ZurIduzInteractionBtnGroup: the office campus's button row, one at a time. So far its sit button,
// which a seat binds to itself while the player stands at it, and the screen-control row, which the
// meeting room's or town hall's screen binds when the player enters; the row's other buttons come
// with the campus's own work. Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "plimora/media/MediaControlInteraction.h"
#include "plimora/world/BenchInteraction.h"

namespace Plimora {

// The screen controls of the campus row; each set in the scene and may be missing.
struct ZurIduzScreenControllBtns {
  Engine::Ref<Engine::Button> reportBtn, fullScreenBtn, nextPageBtn, prevPageBtn;
  Engine::Ref<Engine::Button> youtubeUploadBtn, mediaUploadBtn, pdfUploadBtn;
  Engine::Ref<Engine::Toggle> videoPlayToggle, soundMuteToggle;
};

class ZurIduzInteractionBtnGroup : public Engine::Behaviour {
 public:
  // Set in the scene; may be missing.
  Engine::Ref<Engine::Button> _sitBtn;
  Plimora::ZurIduzScreenControllBtns ZurIduzScreenControllBtns;

  ZurIduzInteractionBtnGroup() = default;
  ZurIduzInteractionBtnGroup(const ZurIduzInteractionBtnGroup& other) = default;

  static ZurIduzInteractionBtnGroup* Instance() { return _instance.get(); }
  static bool IsNull() { return !_instance; }

  void ShowSitBtn(BenchInteraction* bench) {
    if (!_sitBtn) return;
    _sitBtn->onClick.RemoveAllListeners();
    _sitBtn->onClick.AddListener([seat = Engine::Ref<BenchInteraction>(bench)] {
      if (seat) seat->InteractToBench();
    });
    _sitBtn->gameObject()->SetActive(true);
  }
  void HideSitBtn() {
    if (!_sitBtn) return;
    _sitBtn->onClick.RemoveAllListeners();
    _sitBtn->gameObject()->SetActive(false);
  }

  // The screen's controls take the row.
  void ShowScreenControllBtn(MediaControlInteraction* control) {
    if (!control) return;
    control->SetIsInteraction(true);
    control->Interaction(true);
  }

  void Awake() override {
    if (!_instance) _instance = this;
  }
  void OnDestroy() override {
    if (_instance.get() == this) _instance = nullptr;
  }

 private:
  static inline Engine::Ref<ZurIduzInteractionBtnGroup> _instance;
};

}  // namespace Plimora
