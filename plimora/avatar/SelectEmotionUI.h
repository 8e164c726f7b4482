// SelectEmotionUI: the overlay's emote picker: a slide-in list of the emotes of
// "DataAssets/AvatarData/AvatarAnimationGroup", one toggle button each; picking one makes the local
// player play it, and clapping completes the picker's mission once. Switching a button off (or
// re-opening the picker) returns the player to "Idle". Owned by its GameObject; main thread only.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "plimora/avatar/AvatarAnimationGroup.h"
#include "plimora/ui/BaseItemPanelUI.h"

namespace Plimora {

class MissionInteraction;
class Player;

class SelectEmotionUI : public UI::BaseItemPanelUI<AvatarAnimation> {
 public:
  static constexpr const char* kAnimationGroupPath = "DataAssets/AvatarData/AvatarAnimationGroup";
  static constexpr const char* kMenuCode = "2223";

  SelectEmotionUI() = default;
  SelectEmotionUI(const SelectEmotionUI& other) : UI::BaseItemPanelUI<AvatarAnimation>(other) {}

  void OnResetButtons() { AllToggleOff(); }
  void OnSetEmotion(const std::string& clipName);
  void OnClickCloseButton();

  void OnEnable() override;
  void OnDisable() override;

 protected:
  void Init() override;
  void LoadDatabase() override;
  void OnItemClicked(UI::ItemButton* button) override;

 private:
  void RebuildButtons();

  std::shared_ptr<AvatarAnimationGroup> _animationGroup;
  Engine::Ref<Player> _player;
  Engine::Ref<MissionInteraction> missionInteraction;
};

}  // namespace Plimora
