// Renderer: what draws an object: its materials (shared assets, or copies of its own once
// material() is asked for), whether it is enabled, how it takes part in shadows and light probes,
// and its bounds in world space. The base of MeshRenderer and SkinnedMeshRenderer; owned by its
// GameObject. A copy made by Instantiate shares the materials, own copies included, until it is
// asked for its own. Main thread only.
//
//   auto* r = go->GetComponent<Engine::Renderer>();
//   r->material()->SetColor(Engine::Color::red());   // this object only
//   r->sharedMaterial()->SetColor(Engine::Color::red());   // every object using the material
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/render/Material.h"

namespace Engine {

enum class ShadowCastingMode { Off = 0, On = 1, TwoSided = 2, ShadowsOnly = 3 };
enum class LightProbeUsage { Off = 0, BlendProbes = 1, UseProxyVolume = 2, CustomProvided = 4 };

class Renderer : public Component {
 public:
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }

  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
  // The first material, or null.
  std::shared_ptr<Material> sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }
  // Replaces the first material (making a slot when there is none).
  void SetSharedMaterial(std::shared_ptr<Material> material);

  // The first material as this renderer's own: on first use a copy named "<name> (Instance)"
  // takes the shared one's place. Null without materials.
  std::shared_ptr<Material> material();
  // Taken as this renderer's own.
  void SetMaterial(std::shared_ptr<Material> material);
  // Every material as this renderer's own (copied where needed).
  std::vector<std::shared_ptr<Material>> materials();
  void SetMaterials(std::vector<std::shared_ptr<Material>> materials);

  // The box around the drawn geometry in world space; an empty box at the object's position when
  // there is none.
  Bounds bounds() const;
  // The geometry's box in the object's own space, or nothing.
  virtual bool GetLocalBounds(Bounds& local) const = 0;

  ShadowCastingMode shadowCastingMode() const { return shadowCasting_; }
  void SetShadowCastingMode(ShadowCastingMode mode) { shadowCasting_ = mode; }
  bool receiveShadows() const { return receiveShadows_; }
  void SetReceiveShadows(bool receive) { receiveShadows_ = receive; }
  LightProbeUsage lightProbeUsage() const { return lightProbes_; }
  void SetLightProbeUsage(LightProbeUsage usage) { lightProbes_ = usage; }
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  ~Renderer() override;

 protected:
  Renderer();
  Renderer(const Renderer& other);
  // The transform whose space GetLocalBounds is in.
  virtual const Transform* boundsSpace() const;

 private:
  std::shared_ptr<Material> OwnCopy(std::size_t slot);

  std::vector<std::shared_ptr<Material>> materials_;
  std::vector<bool> owned_;  // per slot: this renderer's own copy
  bool enabled_ = true;
  bool receiveShadows_ = true;
  ShadowCastingMode shadowCasting_ = ShadowCastingMode::On;
  LightProbeUsage lightProbes_ = LightProbeUsage::BlendProbes;
  int sortingOrder_ = 0;
  std::size_t listed_ = 0;  // place in the list of renderers cameras go through
};

}  // namespace Engine
