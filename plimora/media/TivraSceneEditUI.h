// TivraSceneEditUI: the shorts panel's edit lists in edit mode: two tabs, the emotions (in named
// groups, one choice among all, which may be none) and the frames (one always chosen), each handing
// its choice on. Owned by its GameObject; main thread only.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"
#include "plimora/media/TivraShortsScrollUI.h"

namespace Plimora {

class TivraSceneEditUI : public Engine::Behaviour {
 public:
  std::function<void(const std::optional<TivraShortEmotionInfo>&)> OnChangeEmotion;
  std::function<void(const TivraShortFrameInfo&)> OnChangeFrame;
  Engine::Ref<Engine::Toggle> avatarToggle;
  Engine::Ref<TivraShortsScrollUI> avatarScroll;
  Engine::Ref<Engine::Toggle> frameToggle;
  Engine::Ref<TivraShortsScrollUI> frameScroll;
  bool isRegistAvatarEvent = false;
  bool isRegistFrameEvent = false;

  TivraSceneEditUI() = default;
  TivraSceneEditUI(const TivraSceneEditUI&) = default;

  void Awake() override;
  // Shows the lists on the emotion tab.
  void Create();
  TivraShortsEmotionItem* FindActiveEmotionToggle() const;
  // No emotion chosen, and every frame back to its default.
  void Refresh();
  void Close() { gameObject()->SetActive(false); }

 private:
  void OnTab(bool emotions, bool on);
  void ShowEmotions();
  void ShowFrames();
  void OnEmotion(bool on, const TivraShortEmotionInfo& emotion);
};

}  // namespace Plimora
