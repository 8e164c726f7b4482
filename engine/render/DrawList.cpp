/*
 * Gathers what one camera sees into a sorted list of draws. Collect empties the last list, then
 * walks the renderers, the particle systems and the world interface, appending items with their
 * depth; whatever builds its own vertices here claims a stream for them first. Items point at
 * material states held in this list, so they are good only until the next Collect. Sort comes
 * last, since the steps before it append in the order they find things.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/GLPrograms.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MultiLineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SceneLists.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace Engine {

// Makes a material's state on its first use in a Collect and shares it after that, which lets Sort
// group draws by the state's address. Map nodes do not move when the table grows, so the pointers
// in earlier items hold.
const MaterialState* DrawList::StateOf(const Material* material) {
  auto it = states_.find(material);
  if (it == states_.end()) it = states_.emplace(material, MakeMaterialState(material)).first;
  return &it->second;
}

// One draw per material: a material past the last sub-mesh draws that sub-mesh again, a sub-mesh
// without a material is not drawn.
void DrawList::Add(const Mesh& mesh, const std::vector<std::shared_ptr<Material>>& materials,
                   const DrawItem& base) {
  const int subMeshes = mesh.subMeshCount();
  // Without sub-meshes the clamp below would give -1, so such a mesh adds nothing. With 2
  // sub-meshes and 3 materials, i = 2 draws sub-mesh min(2, 1) = 1 a second time.
  for (std::size_t i = 0; i < materials.size() && subMeshes > 0; ++i) {
    const MaterialState* state = StateOf(materials[i].get());
    if (!state->drawn) continue;
    DrawItem& item = items_.emplace_back(base);
    item.state = state;
    item.mesh = &mesh;
    item.subMesh = std::min(static_cast<int>(i), subMeshes - 1);
  }
}

// Hands out the next vertex stream, with its index list at the same position. A stream used in an
// earlier frame still holds its old contents. Growing can move the inner vectors, so take
// references to a stream only after this call.
int DrawList::NextStream() {
  if (skinned_.size() <= static_cast<std::size_t>(skinnedUsed_)) skinned_.emplace_back(), indices_.emplace_back();
  return skinnedUsed_++;
}

// A quad per segment, as wide as the line and turned to face the camera. Its colour is lit by the
// scene's lights as much as the light factor says: the lit share goes through the lighting, the
// rest is added as emission.
void DrawList::AddLines(const MultiLineRenderer& lines, const Camera& camera, DrawItem base) {
  if (lines.segmentCount() == 0 || lines.lineWidth() <= 0) return;
  const int stream = NextStream();
  std::vector<GLVertex>& vertices = skinned_[static_cast<std::size_t>(stream)];
  std::vector<std::uint32_t>& indices = indices_[static_cast<std::size_t>(stream)];
  vertices.clear();
  indices.clear();
  const Matrix4x4 model = lines.transform()->localToWorldMatrix();
  const Vector3 eye = camera.transform()->position(), back = -camera.transform()->forward();
  const Color32 color(lines.lineColor());
  const auto& points = lines.lineVertices();
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const Vector3 a = model.MultiplyPoint3x4(points[i]), b = model.MultiplyPoint3x4(points[i + 1]);
    // Under perspective each segment turns to the eye from its own middle; orthographic rays are
    // parallel, so one direction serves all.
    const Vector3 toEye = camera.orthographic() ? back : (eye - (a + b) * 0.5f).normalized();
    const Vector3 side = Vector3::Cross(b - a, toEye).normalized() * (lines.lineWidth() * 0.5f);
    // A segment with no length, or one that points straight at the eye, has no side to widen to.
    if (side == Vector3::zero()) continue;
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (Vector3 p : {a - side, a + side, b + side, b - side}) vertices.push_back({p, toEye, 0, 0, color});
    // Two triangles per quad: the second quad starts at vertex 4 and gets 4, 5, 6, 6, 7, 4.
    for (std::uint32_t k : {0u, 1u, 2u, 2u, 3u, 0u}) indices.push_back(first + k);
  }
  MaterialState& state = lineStates_.emplace_back();
  const float lit = Mathf::Clamp01(lines.lightFactor());
  state.features = ProgramFeature::Lit | ProgramFeature::VertexColor | ProgramFeature::Emission;
  // With a light factor of 0.25, a quarter of the vertex colour goes through the lights and three
  // quarters of the line colour is emitted.
  state.color = Color(lit, lit, lit, 1);
  state.emission = lines.lineColor() * (1 - lit);
  state.transparent = lines.lineColor().a < 1;
  state.queue = state.transparent ? 3000 : 2000;
  state.blend = state.transparent;
  state.srcBlend = 5, state.dstBlend = 10;  // SrcAlpha, OneMinusSrcAlpha
  state.zWrite = !state.transparent;
  state.cull = CullMode::Off;
  base.state = &state;
  base.skinned = stream;
  base.model = Matrix4x4::identity();
  items_.push_back(base);
}

// A quad per particle, facing the camera, in the particle's colour times the material's, blended
// over the scene without writing depth.
void DrawList::AddParticles(const ParticleSystem& system, const Camera& camera) {
  if (system.particleCount() == 0) return;
  const int stream = NextStream();
  std::vector<GLVertex>& vertices = skinned_[static_cast<std::size_t>(stream)];
  std::vector<std::uint32_t>& indices = indices_[static_cast<std::size_t>(stream)];
  vertices.clear();
  indices.clear();
  const Transform* eye = camera.transform();
  const Vector3 right = eye->right(), up = eye->up(), back = -eye->forward();
  const bool stretch = system.renderer.renderMode == ParticleRenderMode::Stretch;
  const bool world = system.main.simulationSpace == ParticleSimulationSpace::World;
  const Transform* t = system.transform();
  Vector3 sum;
  for (const Particle& p : system.particles()) {
    const Vector3 at = system.WorldPosition(p);
    sum = sum + at;
    Vector3 across = right * (p.size * 0.5f), along = up * (p.size * 0.5f);
    if (stretch) {
      const Vector3 v = world ? p.velocity : t->TransformDirection(p.velocity);
      const Vector3 side = Vector3::Cross(v, back).normalized();
      // A particle at rest or flying along the view has no sideways direction and stays a plain
      // quad.
      if (side != Vector3::zero()) {
        across = side * (p.size * 0.5f);
        // The velocity keeps its length here, so faster particles are longer: size 0.5, speed 4
        // and length scale 2 give a half-length of 4 * 0.5 * 2 * 0.5 = 2.
        along = v * (p.size * system.renderer.lengthScale * 0.5f);
      }
    }
    const Color32 color(system.ColorOf(p));
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.push_back({at - across - along, back, 0, 0, color});
    vertices.push_back({at - across + along, back, 0, 1, color});
    vertices.push_back({at + across + along, back, 1, 1, color});
    vertices.push_back({at + across - along, back, 1, 0, color});
    for (std::uint32_t k : {0u, 1u, 2u, 2u, 3u, 0u}) indices.push_back(first + k);
  }
  MaterialState& state = lineStates_.emplace_back();
  // A copy, as the changes below must not reach meshes that share the material's state.
  if (const Material* m = system.renderer.material.get()) state = *StateOf(m);
  state.features = (state.features & ProgramFeature::Texture) | ProgramFeature::VertexColor;
  if (!system.renderer.material) state.color = Color::white();
  state.transparent = true;
  state.queue = std::max(state.queue, 3000);
  state.blend = true;
  state.srcBlend = 5, state.dstBlend = 10;  // SrcAlpha, OneMinusSrcAlpha
  state.zWrite = false;
  state.cull = CullMode::Off;
  DrawItem& item = items_.emplace_back();
  item.state = &state;
  item.skinned = stream;
  item.model = Matrix4x4::identity();
  // The whole system sorts as one draw, by the mean position of its particles. View space looks
  // down -z, so the sign is turned to make depth grow ahead.
  item.depth = -camera.worldToCameraMatrix().MultiplyPoint3x4(sum / static_cast<float>(system.particleCount())).z;
}

void DrawList::AddWorldUI(const Camera& camera) {
  UIDrawing::PaintWorld(camera, worldUI_);
  if (worldUI_.empty()) return;
  uiState_.features = ProgramFeature::Texture | ProgramFeature::VertexColor;
  uiState_.queue = 3000;
  uiState_.transparent = uiState_.blend = true;
  uiState_.srcBlend = 5, uiState_.dstBlend = 10;  // SrcAlpha, OneMinusSrcAlpha
  uiState_.zWrite = false;
  uiState_.cull = CullMode::Off;
  for (const WorldUIMesh& w : worldUI_) {
    if (!w.mesh || w.mesh->draws.empty()) continue;
    DrawItem& item = items_.emplace_back();
    item.state = &uiState_;
    item.ui = w.mesh;
    item.model = Matrix4x4::identity();
    item.depth = w.depth;
    item.sortingOrder = w.sortingOrder;
  }
}

void DrawList::Collect(const Camera& camera) {
  items_.clear();
  states_.clear();
  lineStates_.clear();
  skinnedUsed_ = 0;
  const Matrix4x4 view = camera.worldToCameraMatrix();
  const unsigned mask = static_cast<unsigned>(camera.cullingMask());
  for (const Renderer* r : AllRenderers()) {
    const GameObject* go = r->gameObject();
    if (!r->enabled() || !go || !go->activeInHierarchy()) continue;
    // The range check comes first because shifting a 32-bit mask by a negative count, or by 32 or
    // more, is undefined. Layer 5 passes if bit 5 is set.
    if (go->layer() < 0 || go->layer() > 31 || !((mask >> go->layer()) & 1u)) continue;
    DrawItem base;
    base.sortingOrder = r->sortingOrder();
    if (const auto* plain = dynamic_cast<const MeshRenderer*>(r)) {
      const MeshFilter* filter = plain->GetComponent<MeshFilter>();
      if (!filter || !filter->sharedMesh()) continue;
      base.model = r->transform()->localToWorldMatrix();
      base.depth = -view.MultiplyPoint3x4(r->bounds().center).z;
      Add(*filter->sharedMesh(), r->sharedMaterials(), base);
    } else if (const auto* skin = dynamic_cast<const SkinnedMeshRenderer*>(r)) {
      if (!skin->sharedMesh() || skin->sharedMesh()->vertexCount() == 0) continue;
      Skin(*skin, scratch_);
      base.skinned = NextStream();
      GLMeshes::Vertices(*skin->sharedMesh(), scratch_.positions.data(),
                         scratch_.normals.empty() ? nullptr : scratch_.normals.data(),
                         skinned_[static_cast<std::size_t>(base.skinned)]);
      base.model = Matrix4x4::identity();
      base.depth = -view.MultiplyPoint3x4(r->bounds().center).z;
      Add(*skin->sharedMesh(), r->sharedMaterials(), base);
    } else if (const auto* lines = dynamic_cast<const MultiLineRenderer*>(r)) {
      base.depth = -view.MultiplyPoint3x4(r->bounds().center).z;
      AddLines(*lines, camera, base);
    }
  }
  for (const ParticleSystem* system : ParticleSystem::enabledSystems()) {
    const GameObject* go = system->gameObject();
    if (go->activeInHierarchy() && go->layer() >= 0 && go->layer() <= 31 && ((mask >> go->layer()) & 1u))
      AddParticles(*system, camera);
  }
  AddWorldUI(camera);
  Sort();
}

// Ties keep the order in which they were collected, so equal transparent draws do not swap between
// frames while that order holds.
void DrawList::Sort() {
  std::stable_sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
    const MaterialState &sa = *a.state, &sb = *b.state;
    // Opaque draws all go first, whatever their queue, so that blending has the finished scene
    // beneath it.
    if (sa.transparent != sb.transparent) return sb.transparent;
    if (sa.queue != sb.queue) return sa.queue < sb.queue;
    if (sa.transparent) {
      if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
      // Farther first: depth 12 is drawn before depth 4, which then blends over it.
      return a.depth > b.depth;
    }
    if (sa.features != sb.features) return sa.features < sb.features;
    // Addresses only bring equal states and meshes together; which group leads has no meaning.
    if (a.state != b.state) return a.state < b.state;
    return a.mesh < b.mesh;
  });
}

}  // namespace Engine
