/*
 * Turns taps on the emote list into SetEmotion calls on the client's player. The buttons are
 * rebuilt in Init and again on each enable, and every rebuild has to attach the toggle listeners
 * anew. A click finds its emote by index in the loaded list, while a toggle going off sends
 * "Idle".
 */
#include "plimora/avatar/SelectEmotionUI.h"

#include "plimora/avatar/Player.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/core/Client.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/games/MissionInteraction.h"
#include "plimora/ui/RightButtonsHelper.h"

namespace Plimora {

void SelectEmotionUI::Init() {
  UI::BaseItemPanelUI<AvatarAnimation>::Init();
  Client* client = Client::GetInstance();
  _player = client ? client->Player() : nullptr;
  missionInteraction = GetComponent<MissionInteraction>();
  RebuildButtons();
}

void SelectEmotionUI::LoadDatabase() {
  _animationGroup = ResourceManager::Load<AvatarAnimationGroup>(kAnimationGroupPath, ".asset");
  if (_animationGroup) _currentItems = _animationGroup->Animations;
}

void SelectEmotionUI::RebuildButtons() {
  DestroyItemObjects(_itemsRoot.get());
  RefreshItems(1);
  // The listener holds a Ref instead of a bare this, so a call after the picker is destroyed does
  // nothing.
  const Engine::Ref<SelectEmotionUI> self(this);
  for (UI::ItemButton* button : ItemButtons()) {
    if (Engine::Toggle* toggle = button ? button->ToggleButton() : nullptr) {
      toggle->onValueChanged.AddListener([self](bool on) {
        if (self && !on && self->_player) self->_player->SetEmotion("Idle");
      });
    }
  }
}

void SelectEmotionUI::OnEnable() {
  // A mission given to the picker after it woke counts as well.
  if (!missionInteraction) missionInteraction = GetComponent<MissionInteraction>();
  // Has to come before the rebuild: switching the old buttons off fires the listeners that return
  // the player to "Idle", and RebuildButtons then throws those buttons away.
  OnResetButtons();
  RebuildButtons();
  if (auto* network = Network::NetworkManager::GetInstance()) network->CreateUserMenuUsage(kMenuCode);
}

void SelectEmotionUI::OnDisable() {
  if (auto* network = Network::NetworkManager::GetInstance()) network->CreateUserMenuOut(std::string(kMenuCode));
}

void SelectEmotionUI::OnItemClicked(UI::ItemButton* button) {
  if (!button || !_currentItems) return;
  // A negative index would turn into a huge size_t, so the single bounds check below rejects it
  // too.
  const auto index = static_cast<std::size_t>(button->Index());
  if (index >= _currentItems->size() || !(*_currentItems)[index]) return;
  const std::string name = (*_currentItems)[index]->Name;
  OnSetEmotion(name);
  if (name == "Clap" && missionInteraction) missionInteraction->RequestMissionState();
}

void SelectEmotionUI::OnSetEmotion(const std::string& clipName) {
  if (_player) _player->SetEmotion(clipName);
}

void SelectEmotionUI::OnClickCloseButton() {
  UI::RightButtonsHelper::ActiveButtons();
  gameObject()->SetActive(false);
}

}  // namespace Plimora
