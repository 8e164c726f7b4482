/*
 * Switches one panel between an avatar tab and a pet tab through two toggles in a group. Switching
 * a toggle on through Select or a click runs its handler, which shows the tab, picks its first
 * category and then raises the matching event; switching it off just hides the tab. Opening sets
 * the avatar toggle silently, so neither a category nor an event follows. Pet registration runs on
 * top of the pet tab and reports its end through a callback.
 */
#include "plimora/avatar/AvatarAndPetDecorateEditUIPanel.h"

#include "plimora/avatar/AvatarDecorateEditUI.h"
#include "plimora/companions/PetDecorateEditUI.h"
#include "plimora/companions/PetRegistration.h"

namespace Plimora {

// The two switch events are left out, so a copy starts with no subscribers of its source.
AvatarAndPetDecorateEditUIPanel::AvatarAndPetDecorateEditUIPanel(const AvatarAndPetDecorateEditUIPanel& other)
    : PlimoraUIPanelBase(other),
      avatarDecorateEditUI(other.avatarDecorateEditUI),
      petDecorateEditUI(other.petDecorateEditUI),
      switchToggleGroup(other.switchToggleGroup),
      switchAvatarToggle(other.switchAvatarToggle),
      switchPetToggle(other.switchPetToggle),
      petRegistration(other.petRegistration) {}

AvatarDecorateEditUI* AvatarAndPetDecorateEditUIPanel::GetAvatarDecorateEditUI() const {
  return avatarDecorateEditUI.get();
}

PetDecorateEditUI* AvatarAndPetDecorateEditUIPanel::GetPetDecorateEditUI() const { return petDecorateEditUI.get(); }

void AvatarAndPetDecorateEditUIPanel::Awake() {
  PlimoraUIPanelBase::Awake();
  // The toggles' listeners can outlive the panel, so they check this reference before calling
  // back.
  Engine::Ref<AvatarAndPetDecorateEditUIPanel> self(this);
  if (switchAvatarToggle)
    switchAvatarToggle->onValueChanged.AddListener([self](bool on) {
      if (self) self->OnAvatarToggleChanged(on);
    });
  if (switchPetToggle)
    switchPetToggle->onValueChanged.AddListener([self](bool on) {
      if (self) self->OnPetToggleChanged(on);
    });
}

// Runs for both directions of the toggle. The tab is made active before its category is set, and
// the event comes last, so listeners find the tab already in place.
void AvatarAndPetDecorateEditUIPanel::OnAvatarToggleChanged(bool on) {
  if (avatarDecorateEditUI) avatarDecorateEditUI->gameObject()->SetActive(on);
  if (!on) return;
  if (avatarDecorateEditUI) avatarDecorateEditUI->SetCategoty(1);
  OnSwitchDecorateAvatar.Invoke();
}

void AvatarAndPetDecorateEditUIPanel::OnPetToggleChanged(bool on) {
  if (petDecorateEditUI) petDecorateEditUI->gameObject()->SetActive(on);
  if (!on) return;
  if (petDecorateEditUI) petDecorateEditUI->SetCategoty(0);
  OnSwitchDecoratePet.Invoke();
}

// The group must allow switching off first, or it would keep one toggle on. A toggle that was on
// notifies its handler, which hides its tab.
void AvatarAndPetDecorateEditUIPanel::AllSwitchTogglesOff() {
  if (switchToggleGroup) switchToggleGroup->SetAllowSwitchOff(true);
  for (Engine::Toggle* toggle : {switchAvatarToggle.get(), switchPetToggle.get()})
    if (toggle) toggle->SetIsOn(false);
}

void AvatarAndPetDecorateEditUIPanel::Select(ToggleTypes toggleType) {
  // Clearing both toggles first makes the next line a real change, so the handler runs even for
  // the tab already showing. After OnOpenUI the avatar toggle is on without a category;
  // Select(Avatar) then turns it off and on and picks category 1.
  AllSwitchTogglesOff();
  Engine::Toggle* chosen = toggleType == ToggleTypes::Pet ? switchPetToggle.get() : switchAvatarToggle.get();
  if (chosen) chosen->SetIsOn(true);
}

void AvatarAndPetDecorateEditUIPanel::OnOpenUI() {
  AllSwitchTogglesOff();
  // Since no handler runs for this toggle, the two tabs are shown and hidden by hand below.
  if (switchAvatarToggle) switchAvatarToggle->SetIsOnWithoutNotify(true);
  if (avatarDecorateEditUI) avatarDecorateEditUI->gameObject()->SetActive(true);
  if (petDecorateEditUI) petDecorateEditUI->gameObject()->SetActive(false);
}

Engine::GameObject* AvatarAndPetDecorateEditUIPanel::SwitchObject() const {
  return switchToggleGroup ? switchToggleGroup->gameObject() : nullptr;
}

// Undoes ActiveSwitchUI(false), so a switch hidden during one use is back for the next opening.
void AvatarAndPetDecorateEditUIPanel::OnCloseUI() {
  if (Engine::GameObject* ui = SwitchObject(); ui && !ui->activeSelf()) ui->SetActive(true);
}

void AvatarAndPetDecorateEditUIPanel::ActiveSwitchUI(bool active) {
  if (Engine::GameObject* ui = SwitchObject()) ui->SetActive(active);
}

void AvatarAndPetDecorateEditUIPanel::StartPetRegistration(std::function<void(bool)> onRegistration) {
  // Select would restart the pet tab at category 0, so a tab that is already open is left as it
  // is.
  if (switchPetToggle && !switchPetToggle->isOn()) Select(ToggleTypes::Pet);
  PetRegistration* registration = petRegistration.get();
  // Without a registration object the callback is dropped and never called.
  if (!registration) return;
  Engine::Ref<PetDecorateEditUI> petTab = petDecorateEditUI;
  // Set before Show, replacing the callback of an earlier start. It holds the pet tab rather than
  // the panel, so the ending does not depend on the panel still existing.
  registration->onRegistration = [petTab, done = std::move(onRegistration)](bool registered) mutable {
    FinishPetRegistration(petTab, registered, std::move(done)).Forget();
  };
  registration->Show();
}

// A registered pet may be of another type: the previews show it before the caller hears the end.
Engine::Task<> AvatarAndPetDecorateEditUIPanel::FinishPetRegistration(Engine::Ref<PetDecorateEditUI> petTab,
                                                                      bool registered,
                                                                      std::function<void(bool)> done) {
  // Only a successful registration waits for the refresh; a cancelled one reaches the callback
  // without waiting.
  if (registered && petTab) co_await petTab->RefreshPreviewPet();
  if (done) done(registered);
}

void AvatarAndPetDecorateEditUIPanel::ClosePetRegistrationAndDecorateUI() {
  if (PetRegistration* registration = petRegistration.get()) registration->Hide();
  // Invoking the button's own event runs whatever is attached to it, just as a press would.
  if (Engine::Button* close = petDecorateEditUI ? petDecorateEditUI->CloseButton() : nullptr) close->onClick.Invoke();
}

void AvatarAndPetDecorateEditUIPanel::SwitchTogglesInteractable(bool interactable) {
  for (Engine::Toggle* toggle : {switchAvatarToggle.get(), switchPetToggle.get()})
    if (toggle) toggle->SetInteractable(interactable);
}

}  // namespace Plimora
