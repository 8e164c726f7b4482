// The number and scene-object operations of Utility.
#include <cmath>
#include <cstdlib>

#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"
#include "plimora/core/Utility.h"

namespace Plimora {
namespace {

float Snap(float value, float pointValue) {
  return static_cast<float>(static_cast<std::int32_t>(value / pointValue)) * pointValue;
}

}  // namespace

double Utility::ConvertBytesToMegabytes(std::int64_t bytes) { return static_cast<double>(bytes) / 1024.0 / 1024.0; }

int Utility::FindClosestNumber(float targetNum, const std::vector<int>& numbers) {
  const float magnitude = std::fabs(targetNum);
  // The first two decimals become a whole number, so 3.456 gives 45.
  const int target = static_cast<int>((magnitude - std::trunc(magnitude)) * 100.0f);
  if (numbers.empty()) return 0;
  int closest = numbers.front();
  // Only a strictly smaller distance replaces the current choice, so the earlier number wins a
  // tie: for 45, {10, 40, 50} gives 40.
  for (int number : numbers)
    if (std::abs(number - target) < std::abs(closest - target)) closest = number;
  return closest;
}

int Utility::GetItemCountPerPage(float cellHeight, const Engine::RectTransform* itemsRoot) {
  if (!itemsRoot || cellHeight <= 0) return 0;
  // A row that fits only in part isn't counted: a height of 500 with cells of 120 gives 4.
  return static_cast<int>(std::floor(itemsRoot->rect().height / cellHeight));
}

Engine::Vector3 Utility::ConvertToSnapVector3(Engine::Vector3 targetVector, float pointValue, bool ignoreY) {
  Engine::Vector3 snapped = targetVector;
  snapped.x = Snap(targetVector.x, pointValue);
  if (!ignoreY) snapped.y = Snap(targetVector.y, pointValue);
  snapped.z = Snap(targetVector.z, pointValue);
  return snapped;
}

void Utility::ChangeToMaterial(Engine::MeshRenderer* meshRenderer, std::shared_ptr<Engine::Material> material) {
  if (!meshRenderer) return;
  // The new list is as long as the old one, so a renderer with three slots gets the same material
  // three times.
  const std::size_t slots = meshRenderer->sharedMaterials().size();
  meshRenderer->SetSharedMaterials(std::vector<std::shared_ptr<Engine::Material>>(slots, std::move(material)));
}

std::shared_ptr<Engine::Sprite> Utility::ConvertTexture2DToSprite(std::shared_ptr<Engine::Texture2D> texture) {
  if (!texture) return nullptr;
  // The size has to be read before the texture is moved into the call below.
  const Engine::Rect whole(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
  return Engine::Sprite::Create(std::move(texture), whole, Engine::Vector2(0.5f, 0.5f));
}

std::string Utility::GetBlueprintName(std::string_view blueprintPath) {
  const std::size_t slash = blueprintPath.rfind('/');
  // A path without a slash comes back whole; one that ends in a slash gives an empty name.
  return std::string(slash == std::string_view::npos ? blueprintPath : blueprintPath.substr(slash + 1));
}

}  // namespace Plimora
