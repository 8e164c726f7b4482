/*
 * Turns a typed or randomly picked name into the pet's saved name, then lets the chat go on. Both
 * buttons meet in NameAndMoveOn, which keeps saving_ set while the save runs, so a press of either
 * button in that time is dropped. The base class's confirm handler runs only once the save has
 * ended, whatever its result.
 */
#include "plimora/companions/aichat/AINPCPetCreateNamePanel.h"

#include <random>

#include "plimora/companions/PetManager.h"

namespace Plimora {

Engine::Task<> AINPCPetCreateNamePanel::CreatePetName(std::string text) {
  PetManager* pets = PetManager::Instance();
  if (PetData* record = pets->HeldRecord()) record->petName = std::move(text);
  pets->ChangedPetName = true;
  (void)co_await pets->SaveAll(pets->PetRecord());
}

void AINPCPetCreateNamePanel::Awake() {
  AINPCPanelBase::Awake();
  const Engine::Ref<AINPCPetCreateNamePanel> self(this);
  if (inputField) {
    inputField->onValueChanged.AddListener([self](const std::string& name) {
      if (self) self->CheckInputField(name);
    });
    // The listener hears only later changes, so the text already in the field is checked once
    // here.
    CheckInputField(inputField->text());
  }
}

void AINPCPetCreateNamePanel::CheckInputField(const std::string& name) {
  if (confirmButton) confirmButton->SetInteractable(!name.empty());
}

void AINPCPetCreateNamePanel::OnClickConfirmButton() {
  const std::string name = inputField ? inputField->text() : std::string();
  // A second press while the save runs would name the pet twice.
  if (name.empty() || saving_) return;
  NameAndMoveOn(name, false).Forget();
}

void AINPCPetCreateNamePanel::OnClickCancelButton() {
  if (saving_) return;
  static std::mt19937 pick{std::random_device{}()};
  // Both bounds are inclusive: eight names give indexes 0 to 7.
  std::uniform_int_distribution<std::size_t> index(0, RANDOM_PETNAMES.size() - 1);
  NameAndMoveOn(RANDOM_PETNAMES[index(pick)], true).Forget();
}

Engine::Task<> AINPCPetCreateNamePanel::NameAndMoveOn(std::string name, bool cancelled) {
  const Engine::Ref<AINPCPetCreateNamePanel> self(this);
  saving_ = true;
  co_await CreatePetName(std::move(name));
  // The panel may be destroyed during the save, so no member is touched before this test.
  if (!self) co_return;
  saving_ = false;
  // A random name moves on to the categories as a typed one does.
  if (cancelled) cancelButtonEvent.Invoke();
  AINPCPanelBase::OnClickConfirmButton();
}

}  // namespace Plimora
