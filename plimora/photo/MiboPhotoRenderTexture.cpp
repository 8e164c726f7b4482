/*
 * Until it holds a stage, each Update asks the data manager for one and shows it, then reads
 * touches either way.
 */
#include "plimora/photo/MiboPhotoRenderTexture.h"

#include "plimora/photo/MiboPhotoDataManager.h"

namespace Plimora {

void MiboPhotoRenderTexture::Update() {
  if (!avatarArea) TakeStage();
  GetTouch();
}

void MiboPhotoRenderTexture::TakeStage() {
  MiboPhotoAvatarArea* area = MiboPhotoDataManager::Instance().GetAvatarArea();
  if (!area) return;
  avatarArea = area;
  ShowStage(*area);
}

}  // namespace Plimora
