// MiboPhotoEditCommonUI: the photo editor's row of common controls (back, refresh, avatar toggle,
// save, gallery, send) and the choice between a picture and a video that save, gallery and send
// open. Each Add shows its control and makes the given action its only listener; the row hides
// everything whenever it is enabled or disabled. Owned by its GameObject; main thread only.
#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "plimora/backend/GlimmetRecords.h"

namespace Plimora {

class MiboPhotoEditCommonUI : public Engine::Behaviour {
 public:
  using Action = std::function<void()>;

  Engine::Ref<Engine::Button> backButton;
  Engine::Ref<Engine::Button> refreshButton;
  Engine::Ref<Engine::Button> saveButton;
  Engine::Ref<Engine::Button> galleryButton;
  Engine::Ref<Engine::Button> sendButton;
  Engine::Ref<Engine::Toggle> avatarToggle;
  Engine::Ref<Engine::GameObject> savePanel;
  Engine::Ref<Engine::Button> closeButton;
  Engine::Ref<Engine::Button> saveImageButton;
  Engine::Ref<Engine::Button> saveVideoButton;

  void OnEnable() override { CloseAllButton(); }
  void OnDisable() override { CloseAllButton(); }

  void AddBackButtonEvent(Action action);
  void AddRefreshButtonEvent(Action action);
  // Starts on, without telling the action.
  void AddAvatarToggleEvent(std::function<void(bool)> action);
  void AddSaveButtonEvent(Action image, Action video);
  void AddGalleryButtonEvent(Action image, Action video);
  void AddSendButtonEvent(std::function<void(Network::GlimmetTemplateTypeCode)> action);
  void CloseAllButton();

 private:
  void OpenChoice(Action image, Action video);
  void AddChoiceButton(const Engine::Ref<Engine::Button>& button, Action image, Action video);
};

}  // namespace Plimora
