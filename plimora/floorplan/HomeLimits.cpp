/*
 * Measures the rectangle spanned by a home's floor tiles and puts a box collider along each of its
 * four sides. Place does the measuring and calls AddLimit once per side; "limit1" doubles as the
 * mark that the walls already stand, so a repeated call adds nothing.
 */
#include "plimora/floorplan/HomeLimits.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "plimora/space/GroupStructure.h"

namespace Plimora::HomeLimits {
namespace {

constexpr float kHeight = 10;
constexpr float kThickness = 1;
constexpr float kMargin = 2;

// The object stands at a corner of the fence, and the centre offset shifts the box along its side
// and up by half its height, so that it rises from y = 0.
void AddLimit(const char* name, Engine::Vector3 position, Engine::Vector3 size, Engine::Vector3 center) {
  Engine::GameObject* limit = Engine::GameObject::Create(name);
  limit->transform()->SetPosition(position);
  auto* box = limit->AddComponent<Engine::BoxCollider>();
  box->SetSize(size);
  box->SetCenter(center);
  limit->SetLayer(Engine::LayerMask::NameToLayer("Ignore Raycast"));
}

}  // namespace

void Place() {
  Engine::GameObject* floor = Engine::GameObject::Find("SubGroup");
  if (!floor || Engine::GameObject::Find("limit1")) return;
  const auto* group = floor->GetComponent<ZARARezaz::GroupStructure>();
  if (!group) return;
  float minX = 0, maxX = 0, minZ = 0, maxZ = 0;
  bool first = true;
  for (const Engine::Ref<Engine::GameObject>& tile : group->Geometries) {
    if (!tile) continue;
    const Engine::Vector3 p = tile->transform()->position();
    // The first live tile sets all four bounds. Starting from 0 instead would stretch the
    // rectangle to the origin for a home lying wholly to one side of it.
    minX = first ? p.x : std::min(minX, p.x);
    maxX = first ? p.x : std::max(maxX, p.x);
    minZ = first ? p.z : std::min(minZ, p.z);
    maxZ = first ? p.z : std::max(maxZ, p.z);
    first = false;
  }
  // With tiles from x = -10 to 2 this gives 10 + 2 + 2 = 14. The first wall starts at x = 4 and
  // runs back 14 units to -10, the lowest tile position.
  const float w = std::abs(minX) + std::abs(maxX) + kMargin;
  const float d = std::abs(minZ) + std::abs(maxZ) + kMargin;
  AddLimit("limit1", {maxX + kMargin, 0, maxZ + kMargin}, {w, kHeight, kThickness}, {-w / 2, kHeight / 2, 0});
  AddLimit("limit2", {maxX + kMargin, 0, minZ}, {kThickness, kHeight, d}, {0, kHeight / 2, d / 2});
  AddLimit("limit3", {minX, 0, maxZ + kMargin}, {kThickness, kHeight, d}, {0, kHeight / 2, -d / 2});
  AddLimit("limit4", {minX, 0, minZ}, {w, kHeight, kThickness}, {w / 2, kHeight / 2, 0});
}

}  // namespace Plimora::HomeLimits
