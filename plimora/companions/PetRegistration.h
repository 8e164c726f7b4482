// PetRegistration: the pet registration wizard inside the avatar-and-pet decorating panel: step 1
// picks the pet type on the carousel and names the pet, step 2 asks what the pet calls its owner;
// finishing creates the pet on the backend when the user has none yet and saves the chosen type and
// names. The caller's completion callback hears once how it ended (true: registered). Owned by its GameObject; main thread only.
#pragma once

#include <functional>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Plimora {

class SnapPetSelector;

class PetRegistration : public Engine::Behaviour {
 public:
  static constexpr const char* kCallMeQuestion = "{0} (이)가\n{1} 님을\n뭐라고 부르면 좋을까요?";

  // Set on the template.
  Engine::Ref<Engine::Button> _closeButton;  // the back button
  Engine::Ref<Engine::GameObject> petTypeAndName;
  Engine::Ref<Engine::InputField> petTypeAndNameInputField;
  Engine::Ref<Engine::Button> petTypeAndNameConfirmButton;
  Engine::Ref<Engine::GameObject> petCallMeName;
  Engine::Ref<Engine::InputField> petCallMeNameInputField;
  Engine::Ref<Engine::Button> petCallMeNameConfirmButton;
  Engine::Ref<Engine::Text> petCallMeNameDescText;
  Engine::Ref<Engine::RectTransform> petImageRectTransformFromCallMeName;
  Engine::Ref<SnapPetSelector> snapPetSelector;
  // Called once when the registration ends: true when a pet was registered.
  std::function<void(bool)> onRegistration;

  PetRegistration() = default;
  PetRegistration(const PetRegistration& other);

  void SetOnPetRegistration(std::function<void(bool)> callback) { onRegistration = std::move(callback); }
  void Show() { gameObject()->SetActive(true); }
  void Hide() { gameObject()->SetActive(false); }
  // Hides the registration and reports its end to the callback, once.
  void Finish(bool registered);

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  // Fills the steps from a registered user's record.
  Engine::Task<> LoadPetData();
  void OnClickPetTypeAndNameConfirmButton();
  void OnClickBackButton();
  void OnClickPetCallMeNameConfirmButton();
  // The last finish's requests.
  const Engine::Task<>& FinishTask() const { return _finish; }
  void ClearPetImageObject();

 private:
  static Engine::Task<> Register(Engine::Ref<PetRegistration> self, int index, std::string name, std::string callName);

  Engine::Task<> _finish;
  Engine::Task<> _load;
  bool _finishing = false;
};

}  // namespace Plimora
