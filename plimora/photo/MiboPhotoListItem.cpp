/*
 * Stores a template's number at once and sets its picture when the download ends, without making
 * the caller wait.
 */
#include "plimora/photo/MiboPhotoListItem.h"

#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/photo/MiboPhotoUtility.h"

namespace Plimora {

void MiboPhotoListItem::Set(std::int32_t idx, std::string url) {
  glimmetTemplateSeqNo = idx;
  LoadThumbnail(std::move(url)).Forget();
}

Engine::Task<> MiboPhotoListItem::LoadThumbnail(std::string url) {
  // Taken before the wait because the cell may be destroyed while the texture loads; self is
  // tested first, as backgroundImage is a member of that cell.
  const Engine::Ref<MiboPhotoListItem> self(this);
  std::shared_ptr<Engine::Texture2D> texture = co_await Network::MiboNetworkManager::Instance().RequestTexture(url);
  if (!self || !texture || !backgroundImage) co_return;
  backgroundImage->SetSprite(MiboPhotoUtility::WholeSprite(std::move(texture)));
}

}  // namespace Plimora
