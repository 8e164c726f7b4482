/*
 * Runs the two-step registration and turns its answers into backend requests. Enabling the wizard
 * returns it to step 1 and fills in what an existing record holds. Confirming step 1 carries the
 * name and picture into step 2; confirming step 2 starts Register, which creates the pet if
 * needed, saves it and ends in Finish. Backing out of step 1 ends there too, with false. The
 * wizard may be destroyed while a request is under way, so the coroutines hold a Ref and test it
 * after each wait before they touch the wizard.
 */
#include "plimora/companions/PetRegistration.h"

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/companions/PetManager.h"
#include "plimora/companions/PetTypes.h"
#include "plimora/companions/SnapPetSelector.h"

namespace Plimora {
namespace {

// Both placeholders must stay in kCallMeQuestion: find would otherwise return npos and replace
// would throw. The 3 is the length of "{0}".
std::string PetQuestion(const std::string& petName, const std::string& nickname) {
  std::string text = PetRegistration::kCallMeQuestion;
  text.replace(text.find("{0}"), 3, petName);
  text.replace(text.find("{1}"), 3, nickname);
  return text;
}

}  // namespace

// Copies the template's references only. The callback, the two tasks and _finishing start out
// empty, so a copy neither reports to another wizard's caller nor counts as busy.
PetRegistration::PetRegistration(const PetRegistration& other)
    : Engine::Behaviour(other),
      _closeButton(other._closeButton),
      petTypeAndName(other.petTypeAndName),
      petTypeAndNameInputField(other.petTypeAndNameInputField),
      petTypeAndNameConfirmButton(other.petTypeAndNameConfirmButton),
      petCallMeName(other.petCallMeName),
      petCallMeNameInputField(other.petCallMeNameInputField),
      petCallMeNameConfirmButton(other.petCallMeNameConfirmButton),
      petCallMeNameDescText(other.petCallMeNameDescText),
      petImageRectTransformFromCallMeName(other.petImageRectTransformFromCallMeName),
      snapPetSelector(other.snapPetSelector) {}

void PetRegistration::Awake() {
  // The listeners hold a Ref and not a bare this, so a click after the wizard is destroyed does
  // nothing.
  const Engine::Ref<PetRegistration> self(this);
  if (_closeButton) _closeButton->onClick.AddListener([self] {
      if (self) self->OnClickBackButton();
    });
  if (petTypeAndNameConfirmButton) petTypeAndNameConfirmButton->onClick.AddListener([self] {
      if (self) self->OnClickPetTypeAndNameConfirmButton();
    });
  if (petCallMeNameConfirmButton) petCallMeNameConfirmButton->onClick.AddListener([self] {
      if (self) self->OnClickPetCallMeNameConfirmButton();
    });
}

void PetRegistration::OnEnable() {
  _load = LoadPetData();
  if (petTypeAndName) petTypeAndName->SetActive(true);
  if (petCallMeName) petCallMeName->SetActive(false);
}

void PetRegistration::Update() {
  // Runs each frame, so a confirm button follows its field with no change listener. A button whose
  // field is not set stays disabled.
  const std::pair<Engine::Button*, Engine::InputField*> steps[] = {
      {petTypeAndNameConfirmButton.get(), petTypeAndNameInputField.get()},
      {petCallMeNameConfirmButton.get(), petCallMeNameInputField.get()}};
  for (const auto& [button, field] : steps)
    if (button) button->SetInteractable(field && !field->text().empty());
}

void PetRegistration::Finish(bool registered) {
  Hide();
  // The callback is taken out before it is called. A second Finish finds nothing to call, and the
  // callback may set a new one for another registration.
  if (auto done = std::exchange(onRegistration, nullptr)) done(registered);
}

Engine::Task<> PetRegistration::LoadPetData() {
  PetManager* pets = PetManager::Instance();
  if (!pets->IsRegistered()) co_return;
  Engine::Ref<PetRegistration> self(this);
  const std::optional<PetData> record = co_await pets->GetPetData();
  if (!self || !record) co_return;
  // The carousel counts from 0: type 7305 is index 4. None is -1 and would give a negative index,
  // so the selection is then left as it is.
  if (record->petType != PetTypes::None && snapPetSelector)
    snapPetSelector->SetCurrentIndex(record->petType - PetTypes::First);
  if (petTypeAndNameInputField) petTypeAndNameInputField->SetText(record->petName);
  if (petCallMeNameInputField) petCallMeNameInputField->SetText(record->petUserCallName);
}

void PetRegistration::ClearPetImageObject() {
  if (!petImageRectTransformFromCallMeName) return;
  Engine::Transform* holder = petImageRectTransformFromCallMeName->transform();
  // Goes from the last child down, because each immediate removal would shift the indexes of those
  // behind it.
  for (int i = holder->childCount() - 1; i >= 0; --i) Engine::DestroyImmediate(holder->GetChild(i)->gameObject());
}

void PetRegistration::OnClickPetTypeAndNameConfirmButton() {
  if (petTypeAndName) petTypeAndName->SetActive(false);
  if (petCallMeName) petCallMeName->SetActive(true);
  const std::string petName = petTypeAndNameInputField ? petTypeAndNameInputField->text() : "";
  const std::string nickname = Network::MiboNetworkManager::Instance().GetUserData().nickname().value_or("");
  if (petCallMeNameDescText) petCallMeNameDescText->SetText(PetQuestion(petName, nickname));
  // The old picture goes first, so stepping back and forth never leaves two of them.
  ClearPetImageObject();
  Engine::GameObject* picture = snapPetSelector ? snapPetSelector->CurrentItem() : nullptr;
  if (!picture || !petImageRectTransformFromCallMeName) return;
  Engine::GameObject* copy = Engine::Instantiate(picture, petImageRectTransformFromCallMeName->transform());
  if (auto* rect = Engine::RectTransform::Of(copy->transform())) {
    // Centres the copy in its new holder, whatever place it had in the carousel.
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetAnchoredPosition({0, 0});
  }
}

void PetRegistration::OnClickBackButton() {
  // Whether step 2 is showing decides what back means: there it returns to step 1 and reports
  // nothing.
  if (petCallMeName && petCallMeName->activeSelf()) {
    petCallMeName->SetActive(false);
    if (petTypeAndName) petTypeAndName->SetActive(true);
    ClearPetImageObject();
    return;
  }
  Finish(false);
}

void PetRegistration::OnClickPetCallMeNameConfirmButton() {
  // Ignores further taps while the requests of the first one run.
  if (_finishing) return;
  _finishing = true;
  const int index = snapPetSelector ? snapPetSelector->CurrentItemIndex() : 0;
  _finish = Register(Engine::Ref<PetRegistration>(this), index,
                     petTypeAndNameInputField ? petTypeAndNameInputField->text() : "",
                     petCallMeNameInputField ? petCallMeNameInputField->text() : "");
}

// Static, with its arguments by value, so the answers live in the coroutine and do not depend on
// the wizard or its fields.
Engine::Task<> PetRegistration::Register(Engine::Ref<PetRegistration> self, int index, std::string name,
                                         std::string callName) {
  struct FinishingMark {
    Engine::Ref<PetRegistration> wizard;
    // Clears the mark on every way out, early returns included, so the user can confirm again. It
    // runs after Finish, so _finishing is still set during the callback.
    ~FinishingMark() {
      if (wizard) wizard->_finishing = false;
    }
  } mark{self};
  PetManager* pets = PetManager::Instance();
  std::optional<PetData> record = co_await pets->GetPetData();
  if (!self) co_return;
  // A record that cannot be loaded keeps the wizard open.
  if (!record) co_return;
  if (!pets->IsRegistered()) {
    const std::optional<PetData> created = co_await pets->CreatePetData();
    if (!self) co_return;
    // Unlike a failed load, a failed creation closes the wizard and reports false; nothing is
    // saved.
    if (!created) {
      Engine::Debug::LogError("[PetRegistration] the pet was not created");
      self->Finish(false);
      co_return;
    }
  }
  record->petType = PetTypes::First + index;
  record->petName = std::move(name);
  record->petUserCallName = std::move(callName);
  co_await pets->SavePetData(record);
  if (self) self->Finish(true);
}

}  // namespace Plimora
