/*
 * Puts a model's name, caption and icon into a cell, in code shared by the cell templates whatever
 * their model type. An icon comes from a sprite in the model or from a fetch by address, cached
 * under a key made from the panel's class. Each cell's cancellation slot keeps a late fetch from
 * overwriting a newer model's icon.
 */
#include "plimora/ui/ImageItemUIBase.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "plimora/core/CachedAssetDictionary.h"
#include "plimora/core/TypeName.h"

namespace Plimora::UI {
namespace {

// Takes its arguments by value because the caller does not wait: the model and the cell may be
// gone when the fetch ends.
Engine::Task<> FetchIcon(Engine::Ref<Engine::Image> icon, std::string url, std::string cacheKey,
                         Engine::CancellationToken token) {
  std::shared_ptr<Engine::Sprite> sprite = co_await CachedAssetDictionary::GetSprite(std::move(url), {}, cacheKey);
  // A newer model took the cell meanwhile: its own fetch decides what the icon shows.
  if (token.IsCancellationRequested() || !icon) co_return;
  icon->SetSprite(std::move(sprite));
  icon->SetEnabled(true);
}

}  // namespace

// Uses the panel's runtime class, so panels of one class share a key; without a panel the default
// key serves. If demangling fails, the mangled name is used.
std::string ImageItemUIShared::CacheKey(const PlimoraUIPanelBase* panel) {
  if (!panel) return std::string(CachedAssetDictionary::DefaultKey);
  int status = 0;
  const char* mangled = typeid(*panel).name();
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  return detail::SimpleTypeName(status == 0 && demangled ? demangled.get() : mangled);
}

void ImageItemUIShared::ApplyName(Engine::GameObject& cell, const ImageItemData& model) {
  // A model without a name leaves the cell's object name as it was.
  if (!model.name.empty()) cell.SetName(model.name);
}

void ImageItemUIShared::ApplyLabel(Engine::Text* label, Engine::RichTextLabel* labelRich, const ImageItemData& model) {
  if (label) label->SetText(model.label);
  if (labelRich) labelRich->SetText(model.label);
}

void ImageItemUIShared::ApplyIconURL(Engine::Image* icon, const ImageItemData& model, const PlimoraUIPanelBase* panel,
                                     std::unique_ptr<MiboCancellationTokenSource>& slot) {
  if (!icon) return;
  // Whatever the new model shows, a fetch for the old one must not land on it.
  if (slot) slot->Cancel();
  // Hidden until a picture is there, so the old one does not show during the fetch and a model
  // without any picture leaves no blank image.
  icon->SetEnabled(false);
  icon->SetSprite(nullptr);
  if (auto* withSprite = dynamic_cast<const SpriteImageItemData*>(&model); withSprite && withSprite->iconSprite) {
    icon->SetSprite(withSprite->iconSprite);
    icon->SetEnabled(true);
    return;
  }
  if (model.iconURL.empty()) return;
  // Leaves a fresh source in the slot, which the next call for this cell cancels.
  Engine::CancellationToken token = MiboCancellationTokenSourceExtensions::CancelAndGetNewCancellationToken(slot);
  FetchIcon(Engine::Ref<Engine::Image>(icon), model.iconURL, CacheKey(panel), token).Forget();
}

}  // namespace Plimora::UI
