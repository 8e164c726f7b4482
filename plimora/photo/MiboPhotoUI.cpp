#include "plimora/photo/MiboPhotoUI.h"

#include "plimora/photo/MiboPhotoDataManager.h"

namespace Plimora {

void MiboPhotoUI::Show(MiboPhotoType type) {
  if (MiboPhotoCreatorUI* page = creatorPages[static_cast<std::size_t>(type)].get()) page->Show({}, {});
}

void MiboPhotoUI::ActiveEditUIWithMiboMotion(const std::string& path) {
  if (auto& creation = MiboPhotoDataManager::Instance().CurrentCreation()) {
    Network::GlimmetItemInfo animation = creation->glimmetInfo.avatarAnimationInfo.value_or(Network::GlimmetItemInfo{});
    animation.resourceGroupCode = kAnimationGroupCode;
    animation.resourceTypeCode = kAnimationTypeCode;
    animation.localPath = path;
    creation->glimmetInfo.avatarAnimationInfo = std::move(animation);
  }
  editMotionPath_ = path;
  if (editUI) editUI->SetActive(true);
}

}  // namespace Plimora
