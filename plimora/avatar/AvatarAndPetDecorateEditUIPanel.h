// AvatarAndPetDecorateEditUIPanel: the avatar-and-pet decorating panel, a managed panel of the UI
// manager with two tabs behind a switch: decorating the avatar and decorating the pet. It always
// opens on the avatar tab with no category chosen; Select (as the lobby uses it) switches a tab on
// with its handler, which chooses the tab's first category; the pet tab hosts the pet registration.
// The client root closes it before a networked scene load. Owned by its GameObject; main thread only.
#pragma once

#include <functional>

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "plimora/ui/PlimoraUIPanelBase.h"

namespace Plimora {

class AvatarDecorateEditUI;
class PetDecorateEditUI;
class PetRegistration;

class AvatarAndPetDecorateEditUIPanel : public UI::PlimoraUIPanelBase {
 public:
  enum class ToggleTypes { Avatar = 0, Pet = 1 };

  // Set on the template.
  Engine::Ref<AvatarDecorateEditUI> avatarDecorateEditUI;
  Engine::Ref<PetDecorateEditUI> petDecorateEditUI;
  Engine::Ref<Engine::ToggleGroup> switchToggleGroup;
  Engine::Ref<Engine::Toggle> switchAvatarToggle;
  Engine::Ref<Engine::Toggle> switchPetToggle;
  Engine::Ref<PetRegistration> petRegistration;

  Engine::Event<> OnSwitchDecorateAvatar;
  Engine::Event<> OnSwitchDecoratePet;

  AvatarAndPetDecorateEditUIPanel() = default;
  AvatarAndPetDecorateEditUIPanel(const AvatarAndPetDecorateEditUIPanel& other);

  // The two tabs (a property named like its class would hide the class).
  Plimora::AvatarDecorateEditUI* GetAvatarDecorateEditUI() const;
  Plimora::PetDecorateEditUI* GetPetDecorateEditUI() const;

  void Select(ToggleTypes toggleType);
  void ActiveSwitchUI(bool active);
  void SwitchTogglesInteractable(bool interactable);
  // On the pet tab, the registration with its completion callback.
  void StartPetRegistration(std::function<void(bool)> onRegistration);
  // The registration hidden, and the pet tab closed as by its close button.
  void ClosePetRegistrationAndDecorateUI();

  void Awake() override;
  void OnOpenUI() override;
  void OnCloseUI() override;

 private:
  static Engine::Task<> FinishPetRegistration(Engine::Ref<PetDecorateEditUI> petTab, bool registered,
                                              std::function<void(bool)> done);
  void AllSwitchTogglesOff();
  void OnAvatarToggleChanged(bool on);
  void OnPetToggleChanged(bool on);
  Engine::GameObject* SwitchObject() const;
};

}  // namespace Plimora
