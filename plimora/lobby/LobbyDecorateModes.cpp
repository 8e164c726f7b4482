/*
 * Moves the lobby between its normal, avatar decorate and pet decorate modes. A click or a panel
 * event sets the new mode at once, locks the controls and starts a coroutine that plays the pet's
 * animations, slides the background and binds or unbinds the decorate panel. The transitions are
 * static and hold the component through a Ref, which they test after waits because the lobby may
 * be destroyed meanwhile. Guarded wraps each of them, logs failures and releases the controls at
 * the end.
 */
#include "plimora/lobby/LobbyDecorateModes.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/async/TaskErrors.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "plimora/avatar/AvatarDecorateEditUI.h"
#include "plimora/companions/PetDecorateEditUI.h"
#include "plimora/lobby/LobbyUI.h"
#include "plimora/lobby/MiboLobbyManager.h"
#include "plimora/ui/PlimoraUIManager.h"

namespace Plimora {

namespace {

using Modes = LobbyDecorateModes::DecorateModes;
using Toggles = AvatarAndPetDecorateEditUIPanel::ToggleTypes;

// The pet is held across awaited animations; a refresh of the preview pet may destroy it meanwhile.
Pet& Still(const Engine::Ref<Pet>& pet) {
  // The throw ends the transition that called this; Guarded catches it, logs it and unlocks the
  // controls.
  if (!pet) throw std::runtime_error("the lobby's preview pet went away during the transition");
  return *pet.get();
}

// With no anchor the pet stays where it is and is not checked, so callers that go on using it call
// Still again.
void MoveUnder(const Engine::Ref<Pet>& pet, Engine::Transform* anchor) {
  if (anchor) Still(pet).transform()->SetParent(anchor, false);
}

}  // namespace

void LobbyDecorateModes::Awake() {
  _instance = this;
  if (!_lobbyBackgroundCanvas) _lobbyBackgroundCanvas = GetComponent<LobbyBackground>();
}

void LobbyDecorateModes::OnDestroy() {
  // The test keeps a component that is destroyed late from clearing the instance a newer one has
  // set in Awake.
  if (_instance.get() == this) _instance = nullptr;
}

void LobbyDecorateModes::OnClickDecorateAvatar() {
  if (_decorateMode == Modes::DecorateAvatar) return;
  BeginTransition(Modes::DecorateAvatar, &ToAvatar);
}

void LobbyDecorateModes::OnClickDecoratePet() {
  if (_decorateMode == Modes::DecoratePet) return;
  BeginTransition(Modes::DecoratePet, &ToPet);
}

void LobbyDecorateModes::OnDecoratePanelUIClose() {
  if (_decorateMode == Modes::Normal) return;
  BeginTransition(Modes::Normal, &ToNormal);
}

// The mode changes before anything is awaited, so a second request for it is ignored meanwhile.
void LobbyDecorateModes::BeginTransition(DecorateModes mode, Transition transition) {
  // Saved before the overwrite because the transitions depend on where they come from: the lobby
  // pet is hidden only when leaving Normal, and walks out only when leaving DecoratePet.
  const DecorateModes previous = _decorateMode;
  _decorateMode = mode;
  SetMoveToDecorateAnimating(true);
  Engine::Ref<LobbyDecorateModes> self(this);
  _transition = Guarded(self, transition(self, previous));
}

// Both parameters are taken by value, so the coroutine owns them across the wait. Transitions that
// return early, for instance when no background is found, also reach the unlock at the end.
Engine::Task<> LobbyDecorateModes::Guarded(Engine::Ref<LobbyDecorateModes> self, Engine::Task<> transition) {
  try {
    co_await std::move(transition);
  } catch (const Engine::OperationCanceledException&) {
    // The engine ended the wait: the lobby is going away.
  } catch (const std::exception& error) {
    Engine::Debug::LogError(std::string("The lobby's decorate transition failed: ") + error.what());
  }
  // The mode keeps its new value, but the controls never stay locked.
  if (self) self->SetMoveToDecorateAnimating(false);
}

Engine::Task<> LobbyDecorateModes::ToAvatar(Engine::Ref<LobbyDecorateModes> self, DecorateModes previous) {
  self->ShowLobbyPanel(false);
  if (previous == Modes::Normal) {
    // Records that the lobby pet has not yet been handed over to the pet view. Going Normal,
    // avatar, pet leaves this true until the pet step, which then plays the handover; a later
    // switch from avatar to pet finds it false and skips it.
    self->needShowPetOnPetDecorate = true;
    if (Engine::Ref<Pet> pet = self->FindLobbyPet()) {
      Engine::Task<> hide = pet->DisappearAnimationForDecorate(true);
      co_await hide;
    }
  }
  if (!self) co_return;
  if (LobbyBackground* background = self->_lobbyBackgroundCanvas.get()) background->ApplyAvatarDecorateBackground();
  // The slide is started but not awaited, so the controls come back while the background is still
  // moving.
  self->SetMoveToDecorateAnimating(false);
  self->InitAvatarAndPetDecorateEditUIPanel(Toggles::Avatar);
}

Engine::Task<> LobbyDecorateModes::ToPet(Engine::Ref<LobbyDecorateModes> self, DecorateModes previous) {
  self->ShowLobbyPanel(false);
  if (previous == Modes::Normal) {
    self->needShowPetOnPetDecorate = true;
    if (Engine::Ref<Pet> pet = self->FindLobbyPet()) {
      Engine::Task<> hide = pet->DisappearAnimationForDecorate(true);
      co_await hide;
    }
  }
  if (!self) co_return;
  if (LobbyBackground* background = self->_lobbyBackgroundCanvas.get()) background->ApplyPetDecorateBackground();
  // The panel is opened ahead of the handover, which looks up the panel's own pet in order to hide
  // it.
  self->InitAvatarAndPetDecorateEditUIPanel(Toggles::Pet);
  if (self->needShowPetOnPetDecorate) {
    Engine::Task<> handOver = HandPetOver(self, self->FindLobbyPet());
    co_await handOver;
    if (!self) co_return;
    self->needShowPetOnPetDecorate = false;
  }
  self->SetMoveToDecorateAnimating(false);
}

// The lobby pet walks into the decorate view, then gives way to the decorate panel's own pet, which
// stays out of sight meanwhile.
Engine::Task<> LobbyDecorateModes::HandPetOver(Engine::Ref<LobbyDecorateModes> self, Engine::Ref<Pet> pet) {
  LobbyBackground* background = self->_lobbyBackgroundCanvas.get();
  if (!pet || !background) co_return;
  Engine::Ref<Pet> panelPet = MiboLobbyManager::PreviewPetFromDecorateUI();
  if (panelPet) panelPet->gameObject()->SetActive(false);
  MoveUnder(pet, background->DecoratePetPreviewAnchor());
  Engine::Task<> appear = pet->AppearAnimationForDecorate(true);
  co_await appear;
  if (!self) co_return;
  // The panel's pet is shown again before the lobby pet is moved back to its lobby anchor and
  // hidden, so the two change places here.
  if (panelPet) panelPet->gameObject()->SetActive(true);
  MoveUnder(pet, background->LobbyPetPreviewAnchor());
  Engine::Task<> hide = Still(pet).DisappearAnimationForDecorate(false);
  co_await hide;
}

Engine::Task<> LobbyDecorateModes::ToNormal(Engine::Ref<LobbyDecorateModes> self, DecorateModes previous) {
  LobbyBackground* background = self->_lobbyBackgroundCanvas.get();
  Engine::Ref<Pet> pet = self->FindLobbyPet();
  // Only a return from the pet view plays the walk out at the decorate anchor. Coming from the
  // avatar view the pet is already hidden, so the code goes straight to the slide and the pet's
  // appearance in the lobby.
  if (previous == Modes::DecoratePet && pet && background) {
    MoveUnder(pet, background->DecoratePetPreviewAnchor());
    Engine::Task<> show = pet->AppearAnimationForDecorate(false);
    co_await show;
    Engine::Task<> hide = Still(pet).DisappearAnimationForDecorate(true);
    co_await hide;
    if (!self) co_return;
    MoveUnder(pet, background->LobbyPetPreviewAnchor());
  }
  if (background) background->ApplyNormalBackground();
  self->ClearAvatarAndPetDecorateEditUIPanel();
  if (pet) {
    Engine::Task<> show = Still(pet).AppearAnimationForDecorate(true);
    co_await show;
  }
  if (!self) co_return;
  self->needShowPetOnPetDecorate = false;
  // The lobby panel returns last, after the pet has appeared, so its controls are not offered
  // during the animation.
  self->ShowLobbyPanel(true);
  self->SetMoveToDecorateAnimating(false);
}

// The rotator is switched before the panel is looked up, so dragging is locked even when there is
// no decorate panel yet. Each part is optional and is skipped when absent.
void LobbyDecorateModes::SetMoveToDecorateAnimating(bool animating) {
  _isMoveToDecorateAnimating = animating;
  if (LobbyBackground* background = _lobbyBackgroundCanvas.get())
    if (AvatarOrPetDragRotator* rotator = background->GetAvatarOrPetDragRotator()) rotator->SetEnabled(!animating);
  AvatarAndPetDecorateEditUIPanel* panel = DecoratePanel();
  if (!panel) return;
  if (AvatarDecorateEditUI* avatarTab = panel->GetAvatarDecorateEditUI())
    if (Engine::Button* close = avatarTab->CloseButton()) close->SetInteractable(!animating);
  if (PetDecorateEditUI* petTab = panel->GetPetDecorateEditUI())
    if (Engine::Button* close = petTab->CloseButton()) close->SetInteractable(!animating);
  panel->SwitchTogglesInteractable(!animating);
}

void LobbyDecorateModes::InitAvatarAndPetDecorateEditUIPanel(Toggles toggleType) {
  AvatarAndPetDecorateEditUIPanel* panel = DecoratePanel();
  if (!panel) return;
  if (panel->gameObject()->activeSelf()) {
    // Shown already: a tap on the other figure still has to bring its tab forward.
    const bool petShown = panel->switchPetToggle && panel->switchPetToggle->isOn();
    // Select is called only if the shown tab differs. When the panel's own toggle caused the
    // change, the right tab is already in front and nothing is selected twice. The listeners bound
    // at opening stay in place.
    if (petShown != (toggleType == Toggles::Pet)) panel->Select(toggleType);
    return;
  }
  AvatarDecorateEditUI* avatarTab = panel->GetAvatarDecorateEditUI();
  // The editor dresses the lobby's own stage rather than one of its own.
  if (avatarTab && _lobbyBackgroundCanvas)
    avatarTab->SetLobbyPreviewPlace(_lobbyBackgroundCanvas->AvatarPreviewPlace());
  UI::PlimoraUIManager::Instance().RequestGetUI<AvatarAndPetDecorateEditUIPanel>(true);
  // Drops bindings left from an earlier opening before new ones are made; otherwise the listener
  // fields would be overwritten and the old listeners could no longer be removed.
  ClearAvatarAndPetDecorateEditUIPanel();
  Engine::Ref<LobbyDecorateModes> self(this);
  // The callbacks capture a Ref rather than this, so a panel that outlives the component calls
  // into nothing.
  auto close = [self] {
    if (self) self->OnDecoratePanelUIClose();
  };
  if (Engine::Button* button = avatarTab ? avatarTab->CloseButton() : nullptr)
    _avatarCloseListener = button->onClick.AddListener(close);
  if (PetDecorateEditUI* petTab = panel->GetPetDecorateEditUI())
    if (Engine::Button* button = petTab->CloseButton()) _petCloseListener = button->onClick.AddListener(close);
  // The first tab is selected before the switch listeners are added, so opening the panel does not
  // come back here as a request to change mode.
  panel->Select(toggleType);
  _switchAvatarListener = panel->OnSwitchDecorateAvatar.Add([self] {
    if (self) self->OnClickDecorateAvatar();
  });
  _switchPetListener = panel->OnSwitchDecoratePet.Add([self] {
    if (self) self->OnClickDecoratePet();
  });
  _boundPanel = panel;
}

void LobbyDecorateModes::ClearAvatarAndPetDecorateEditUIPanel() {
  AvatarAndPetDecorateEditUIPanel* panel = _boundPanel.get();
  // Forgotten before the early return, so a second call does nothing. Listeners are removed from
  // the panel they were added to, not from whichever one the UI manager holds now.
  _boundPanel = nullptr;
  if (!panel) return;
  if (AvatarDecorateEditUI* avatarTab = panel->GetAvatarDecorateEditUI())
    if (Engine::Button* button = avatarTab->CloseButton()) button->onClick.RemoveListener(_avatarCloseListener);
  if (PetDecorateEditUI* petTab = panel->GetPetDecorateEditUI())
    if (Engine::Button* button = petTab->CloseButton()) button->onClick.RemoveListener(_petCloseListener);
  panel->OnSwitchDecorateAvatar.Remove(_switchAvatarListener);
  panel->OnSwitchDecoratePet.Remove(_switchPetListener);
  _avatarCloseListener = _petCloseListener = _switchAvatarListener = _switchPetListener = 0;
}

// When lobbyPet is set, its result is final, even null, and the anchors are not searched.
// Otherwise the lobby anchor is tried before the decorate anchor, where the pet may stand in the
// middle of a transition.
Pet* LobbyDecorateModes::FindLobbyPet() const {
  if (lobbyPet) return lobbyPet();
  LobbyBackground* background = _lobbyBackgroundCanvas.get();
  if (!background) return nullptr;
  // The decorate panel's own pet may stand at the decorate anchor too.
  const Pet* panelPet = MiboLobbyManager::PreviewPetFromDecorateUI();
  for (Engine::Transform* anchor : {background->LobbyPetPreviewAnchor(), background->DecoratePetPreviewAnchor()})
    if (anchor)
      for (Pet* pet : anchor->gameObject()->GetComponentsInChildren<Pet>(true))
        if (pet != panelPet) return pet;
  return nullptr;
}

// May be null, which callers take to mean there is no panel to lock or fill.
AvatarAndPetDecorateEditUIPanel* LobbyDecorateModes::DecoratePanel() const {
  return UI::PlimoraUIManager::Instance().PeekUI<AvatarAndPetDecorateEditUIPanel>();
}

void LobbyDecorateModes::ShowLobbyPanel(bool shown) const {
  LobbyUI* lobby = UI::PlimoraUIManager::Instance().PeekUI<LobbyUI>();
  if (!lobby) return;
  if (shown) {
    lobby->ShowUI();
  } else {
    lobby->HideUI();
  }
}

}  // namespace Plimora
