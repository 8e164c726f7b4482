// MiboPhotoCreatorUI: the base of the photo studio's creation pages: a back button that hides the
// page, an optional text input, and a create button that, with an input, is usable exactly when the
// input holds something besides spaces. A page given a create callback hands it the text and hides
// itself. Owned by its GameObject; main thread only.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace Plimora {

class MiboPhotoCreatorUI : public Engine::Behaviour {
 public:
  using OnCreate = std::function<void(std::string)>;
  using OnClick = std::function<void()>;

  Engine::Ref<Engine::Button> backButton;
  Engine::Ref<Engine::InputField> inputField;
  Engine::Ref<Engine::Button> createPhotoButton;

  void Start() override;
  void Update() override;
  // Activates the page with an empty input; the derived pages decide what selecting means.
  virtual void Show(OnCreate onClickCreated, OnClick onClickSelected);

 protected:
  void BindBackButton();
  // The create button's only action becomes: hand the text over and hide the page.
  void BindCreate(OnCreate onClickCreated, std::function<std::string()> text);
  // The select button's only action becomes: hand over and hide the page.
  void BindSelect(Engine::Button* selectButton, OnClick onClickSelected);
};

}  // namespace Plimora
