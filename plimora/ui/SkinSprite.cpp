/*
 * Looks a picture up by path and puts it on the image beside it. Name, OnEnable and Update all
 * lead to Resolve, which returns at once after its first success until Name sets a new path.
 */
#include "plimora/ui/SkinSprite.h"

#include "plimora/core/ResourceManager.h"

namespace Plimora::UI {

SkinSprite* SkinSprite::Name(Engine::Image& image, std::string path, Engine::Image::Type type) {
  auto* skin = image.gameObject()->GetComponent<SkinSprite>();
  if (!skin) skin = image.gameObject()->AddComponent<SkinSprite>();
  skin->path_ = std::move(path);
  skin->resolved_ = false;
  image.SetType(type);
  if (image.gameObject()->activeInHierarchy()) skin->Resolve();
  return skin;
}

bool SkinSprite::Resolve() {
  if (resolved_) return true;
  auto* image = GetComponent<Engine::Image>();
  if (!image || path_.empty()) return false;
  // Noted before the lookup, so after a miss Update tries again only when the bundle count
  // differs, not every frame.
  triedWithBundles_ = ResourceManager::LoadedBundleCount();
  std::shared_ptr<Engine::Sprite> sprite = ResourceManager::FindSprite(path_);
  if (!sprite) return false;
  image->SetSprite(std::move(sprite));
  return resolved_ = true;
}

void SkinSprite::Update() {
  if (!resolved_ && ResourceManager::LoadedBundleCount() != triedWithBundles_) Resolve();
}

}  // namespace Plimora::UI
