/*
 * Adds an edit-mode switch to the base class's touch handling and finds the controller it acts on.
 */
#include "plimora/media/RenderTextureClick.h"

#include "plimora/media/TivraShortDataManager.h"

namespace Plimora {

void RenderTextureClick::SetMode(bool state) {
  isEditMode = state;
  if (!state) Release();
}

void RenderTextureClick::Update() {
  // Tried again each frame until the data manager has a controller to give.
  if (!avatarController) TakeController();
  if (isEditMode && renderTextureCamera) GetTouch();
}

void RenderTextureClick::TakeController() {
  TivraShortsAvatarController* controller = TivraShortDataManager::Instance().GetAvatarController();
  if (!controller) return;
  avatarController = controller;
  ShowStage(*controller);
}

}  // namespace Plimora
