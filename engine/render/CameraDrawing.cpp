/*
 * Turns a camera's collected draw list, and afterwards its immediate-mode batches, into OpenGL
 * calls on a render target. DrawCamera clears, gathers matrices and lights into a Frame, and walks
 * the list through a StateCache that skips redundant state changes. DrawImmediate runs as a
 * separate pass that sets its own state and adds to the picture without clearing it. Both start
 * from BeginDrawing, and both keep scratch storage in statics, so neither may run on two threads
 * at once.
 */
#include "engine/render/CameraDrawing.h"

#include <algorithm>
#include <array>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/GLApi.h"
#include "engine/render/GL.h"
#include "engine/render/GLDevice.h"
#include "engine/render/GLPrograms.h"
#include "engine/render/GLRecorder.h"
#include "engine/render/GLTextures.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SceneLists.h"

namespace Engine {
namespace {

// The light that reaches every lit surface, as no sky or probe lights it.
constexpr float kAmbient = 0.2f;

// Pixel edges on the target, with x1 and y1 just outside the box.
struct PixelBox {
  int x0, y0, x1, y1;
};

// Rounds edges, not sizes, so that adjoining viewports share a border: on a target 33 pixels wide
// split at 0.5, both halves round the same 16.5, leaving neither gap nor overlap.
PixelBox BoxOf(const Camera& camera) {
  const Rect r = camera.pixelRect();
  return {Mathf::RoundToInt(r.xMin()), Mathf::RoundToInt(r.yMin()), Mathf::RoundToInt(r.xMax()),
          Mathf::RoundToInt(r.yMax())};
}

// The mode is an index into the table, so the order of entries matters: 5 gives GL_SRC_ALPHA, 10
// gives GL_ONE_MINUS_SRC_ALPHA. A mode outside the table falls back to GL_ONE.
GLenum BlendFactor(int mode) {
  static constexpr std::array<GLenum, 11> factors = {
      GL_ZERO,      GL_ONE, GL_DST_COLOR, GL_SRC_COLOR, GL_ONE_MINUS_DST_COLOR, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_COLOR,
      GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA, GL_SRC_ALPHA_SATURATE, GL_ONE_MINUS_SRC_ALPHA};
  return mode >= 0 && mode < static_cast<int>(factors.size()) ? factors[static_cast<std::size_t>(mode)] : GL_ONE;
}

// The lights and matrices every program needs once per camera.
struct Frame {
  Matrix4x4 viewProj;
  int lightCount = 0;
  // Four floats for each light, laid out for glUniform4fv. Whole arrays are uploaded, so slots
  // without a light stay zero.
  float position[4 * kMaxLights] = {}, color[4 * kMaxLights] = {}, spot[4 * kMaxLights] = {};
};

// Fills slots in the order of EnabledLights and drops what exceeds kMaxLights; area lights are
// skipped without using up a slot.
void CollectLights(Frame& f) {
  for (const Light* light : EnabledLights()) {
    if (f.lightCount == kMaxLights) break;
    if (light->type() == LightType::Area) continue;
    const int i = f.lightCount++ * 4;
    const Transform* t = light->transform();
    const Vector3 forward = t->forward(), at = t->position();
    const bool directional = light->type() == LightType::Directional;
    // The floor keeps the division below from meeting a zero range.
    const float range = std::max(light->range(), 1e-4f);
    const Vector3 p = directional ? forward : at;
    f.position[i] = p.x, f.position[i + 1] = p.y, f.position[i + 2] = p.z;
    // The fourth value tells the kinds apart: 0 for a directional light, whose first three hold
    // its direction instead of a place, else the inverse square of the range, 0.01 for range 10.
    f.position[i + 3] = directional ? 0.0f : 1.0f / (range * range);
    const Color c = light->color();
    f.color[i] = c.r * light->intensity(), f.color[i + 1] = c.g * light->intensity();
    f.color[i + 2] = c.b * light->intensity();
    const bool spot = light->type() == LightType::Spot;
    f.spot[i] = forward.x, f.spot[i + 1] = forward.y, f.spot[i + 2] = forward.z;
    // Cosine of half the cone: a 60-degree spot stores about 0.866. Other lights get -2, below any
    // cosine.
    f.spot[i + 3] = spot ? std::cos(light->spotAngle() * 0.5f * Mathf::Deg2Rad) : -2.0f;
  }
}

// What the device was last told, so that a draw sets only what changed.
class StateCache {
 public:
  // Keeps a reference: the frame must outlive the cache and be complete before the first Use,
  // which uploads from it.
  explicit StateCache(const Frame& frame) : frame_(frame) {}

  // Makes the program for these features current, or returns null if there is none. A GL program
  // keeps its uniforms while others are in use, so the camera's matrices and lights are uploaded
  // only at its first use here. The features value serves as a bit number in used_ and so must
  // stay below 64.
  const GLProgram* Use(int features) {
    const GLProgram* p = GLPrograms::Get(features);
    if (!p || p == program_) return p;
    program_ = p;
    glUseProgram(p->name);
    if (!(used_ & (1ull << features))) {
      used_ |= 1ull << features;
      glUniformMatrix4fv(p->viewProj, 1, GL_FALSE, frame_.viewProj.m);
      glUniform3f(p->ambient, kAmbient, kAmbient, kAmbient);
      glUniform1i(p->lightCount, frame_.lightCount);
      glUniform4fv(p->lightPosition, kMaxLights, frame_.position);
      glUniform4fv(p->lightColor, kMaxLights, frame_.color);
      glUniform4fv(p->lightSpot, kMaxLights, frame_.spot);
    }
    // Colour, tiling and cutoff are uniforms of the program, so a switch means sending them again
    // even for the same material.
    material_ = nullptr;
    return p;
  }
  // After draws that bound textures of their own.
  void ForgetMaterial() { material_ = nullptr; }

  // Compares addresses, not contents: a state must not change or move while the list is being
  // drawn.
  void SetMaterial(const GLProgram& p, const MaterialState& s) {
    if (&s == material_) return;
    material_ = &s;
    glUniform4f(p.color, s.color.r, s.color.g, s.color.b, s.color.a);
    glUniform4f(p.mainST, s.mainST.x, s.mainST.y, s.mainST.z, s.mainST.w);
    glUniform1f(p.cutoff, s.cutoff);
    glUniform3f(p.emission, s.emission.r, s.emission.g, s.emission.b);
    if (s.features & ProgramFeature::Texture) GLTextures::Bind(0, s.texture);
    Switch(GL_BLEND, s.blend, blend_);
    if (s.blend) glBlendFunc(BlendFactor(s.srcBlend), BlendFactor(s.dstBlend));
    if (s.zWrite != zWrite_) glDepthMask((zWrite_ = s.zWrite) ? GL_TRUE : GL_FALSE);
    Switch(GL_CULL_FACE, s.cull != CullMode::Off, cull_);
    if (s.cull != CullMode::Off) glCullFace(s.cull == CullMode::Front ? GL_FRONT : GL_BACK);
  }

 private:
  // A was of -1 stands for unknown and equals neither 0 nor 1, so the first call always reaches
  // the device.
  static void Switch(GLenum cap, bool on, int& was) {
    if (was == static_cast<int>(on)) return;
    was = on;
    on ? glEnable(cap) : glDisable(cap);
  }

  const Frame& frame_;
  const GLProgram* program_ = nullptr;
  const MaterialState* material_ = nullptr;
  std::uint64_t used_ = 0;
  int blend_ = -1, cull_ = -1;
  // Must agree with BeginDrawing, which turns depth writes on before the cache is made.
  bool zWrite_ = true;
};

void SetModel(const GLProgram& p, const Matrix4x4& model) {
  glUniformMatrix4fv(p.model, 1, GL_FALSE, model.m);
  // Normals go by the inverse transpose, so that scaled objects keep them square to the surface.
  const Matrix4x4 n = model.inverse().transpose();
  // The upper left 3 x 3 by columns, skipping every fourth element. A scale of 2 along x gives 0.5
  // here.
  const float normal[9] = {n.m[0], n.m[1], n.m[2], n.m[4], n.m[5], n.m[6], n.m[8], n.m[9], n.m[10]};
  glUniformMatrix3fv(p.normalMatrix, 1, GL_FALSE, normal);
}

// An interface mesh in the scene: each of its draws with its own image or the font's atlas and
// clip, against the scene's depth.
void DrawUI(const UIMesh& mesh, const PixelBox& box) {
  // Alpha composes as coverage, as over the screen: an opaque picture stays opaque under a tag.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // All draws of the mesh share this one vertex and index stream and differ only in index range,
  // image and scissor.
  GLMeshes::BindStream(mesh.vertices, mesh.indices);
  for (const UIDraw& d : mesh.draws) {
    if (d.indexCount == 0) continue;
    d.coverage ? GLTextures::BindCoverage(0, *d.coverage) : GLTextures::Bind(0, d.texture);
    PixelBox b = box;
    if (d.clipped)
      b = {std::max(b.x0, d.clip[0]), std::max(b.y0, d.clip[1]), std::min(b.x1, d.clip[2]), std::min(b.y1, d.clip[3])};
    // A clip outside the box gives x0 above x1, say 120 and 100; GL rejects a negative size and
    // would keep the previous scissor, so it becomes 0 and nothing shows.
    glScissor(b.x0, b.y0, std::max(0, b.x1 - b.x0), std::max(0, b.y1 - b.y0));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(d.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(std::uintptr_t{d.firstIndex} * sizeof(std::uint32_t)));
  }
  // Later items of this camera rely on the scissor being the whole viewport again.
  glScissor(box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0);
}

// Draws items in list order, which blending depends on. Geometry comes from one of four places: an
// interface mesh, a mesh kept on the device (skinned below 0), a streamed ribbon with its own
// indices (no mesh), or streamed skinned vertices with the sub-mesh's triangles.
void Draw(const DrawList& list, StateCache& cache, const PixelBox& box) {
  static std::vector<std::uint32_t> indices;
  for (const DrawItem& item : list.items()) {
    const GLProgram* p = cache.Use(item.state->features);
    if (!p) continue;
    cache.SetMaterial(*p, *item.state);
    SetModel(*p, item.model);
    if (item.ui) {
      DrawUI(*item.ui, box);
      // DrawUI changed the blend function and texture unit 0, so the next item must set its
      // material even if it is the same one.
      cache.ForgetMaterial();
      continue;
    }
    if (item.skinned < 0) {
      const GLRange range = GLMeshes::Bind(*item.mesh)[static_cast<std::size_t>(item.subMesh)];
      if (range.count == 0) continue;
      // With an index buffer bound, the pointer argument is a byte offset: first index 6 means 24.
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.count), GL_UNSIGNED_INT,
                     reinterpret_cast<const void*>(std::uintptr_t{range.first} * sizeof(std::uint32_t)));
      continue;
    }
    if (!item.mesh) {
      const std::vector<std::uint32_t>& ribbon = list.streamIndices(item.skinned);
      GLMeshes::BindStream(list.skinnedVertices(item.skinned), ribbon);
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(ribbon.size()), GL_UNSIGNED_INT, nullptr);
      continue;
    }
    const std::vector<int> triangles = item.mesh->GetTriangles(item.subMesh);
    if (triangles.empty()) continue;
    indices.assign(triangles.begin(), triangles.end());
    GLMeshes::BindStream(list.skinnedVertices(item.skinned), indices);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
  }
}

void BeginDrawing(const PixelBox& box) {
  glViewport(box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0);
  // glClear ignores the viewport but obeys the scissor, which keeps the clear inside this camera's
  // part of the target.
  glEnable(GL_SCISSOR_TEST);
  glScissor(box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0);
  // The engine's triangles wind clockwise seen from the front.
  glFrontFace(GL_CW);
  // An earlier draw may have left depth writes off, and glClear would then leave the depth buffer
  // untouched.
  glDepthMask(GL_TRUE);
}

}  // namespace

void DrawCamera(const Camera& camera, RenderTarget& target) {
  static DrawList list;
  const PixelBox box = BoxOf(camera);
  const CameraClearFlags flags = camera.clearFlags();
  const bool clearColor = flags == CameraClearFlags::SolidColor || flags == CameraClearFlags::Skybox;
  // Both the device clear and the one in memory start from these bytes, so they agree on the
  // colour.
  const Color32 background(camera.backgroundColor());
  if (box.x0 >= box.x1 || box.y0 >= box.y1) return;
  list.Collect(camera);
  // The target is bound last, only once there is something to draw and a device to draw it.
  // Otherwise the colour clear alone is done, and the Depth and Nothing modes leave the target as
  // it is.
  if (list.empty() || !GLDevice::Drawing() || !target.BindForDrawing()) {
    if (clearColor) target.Clear(box.x0, box.y0, box.x1, box.y1, background);
    return;
  }
  BeginDrawing(box);
  if (clearColor) glClearColor(background.r / 255.0f, background.g / 255.0f, background.b / 255.0f, background.a / 255.0f);
  // Depth clears only the depth buffer, keeping the colours already there; Nothing keeps both.
  if (flags != CameraClearFlags::Nothing) glClear((clearColor ? GL_COLOR_BUFFER_BIT : 0) | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  // Lets a surface at equal depth draw over an earlier one.
  glDepthFunc(GL_LEQUAL);
  Frame frame;
  frame.viewProj = camera.projectionMatrix() * camera.worldToCameraMatrix();
  CollectLights(frame);
  StateCache cache(frame);
  Draw(list, cache, box);
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
  target.MarkDrawn();
}

}  // namespace Engine

namespace Engine {

// Immediate-mode batches go over the picture in their colours, blended by alpha, without depth.
void DrawImmediate(const Camera& camera, RenderTarget& target, std::size_t firstBatch) {
  const GLRecorder& recorder = GLRecorder::Instance();
  static std::vector<GLVertex> vertices;
  static std::vector<std::uint32_t> indices;
  vertices.clear();
  indices.clear();
  const std::vector<GLBatch>& batches = recorder.batches();
  for (std::size_t b = firstBatch; b < batches.size(); ++b) {
    const GLBatch& batch = batches[b];
    // Batches recorded since firstBatch may belong to another camera.
    if (batch.camera.get() != &camera) continue;
    const Color32 color(batch.color);
    // Indices count from the start of the shared vertex array, so each batch is offset by the
    // vertices before it.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    for (Vector3 v : recorder.Vertices(batch)) vertices.push_back({v, Vector3::zero(), 0, 0, color});
    const int per = batch.mode == GL::QUADS ? 4 : 3;
    // An incomplete last shape is dropped: 7 vertices of QUADS give one quad, and 3 go unused.
    for (std::uint32_t p = 0; p + per <= static_cast<std::uint32_t>(batch.vertexCount); p += per) {
      const std::uint32_t a = base + p;
      for (std::uint32_t k : {0u, 1u, 2u}) indices.push_back(a + k);
      // The second triangle closes the quad: corners 0 to 3 become 0, 1, 2 and 2, 3, 0.
      if (per == 4)
        for (std::uint32_t k : {2u, 3u, 0u}) indices.push_back(a + k);
    }
  }
  const PixelBox box = BoxOf(camera);
  if (indices.empty() || box.x0 >= box.x1 || !GLDevice::Drawing() || !target.BindForDrawing()) return;
  const GLProgram* p = GLPrograms::Get(ProgramFeature::VertexColor);
  if (!p) return;
  BeginDrawing(box);
  // No StateCache is at work here, so every state that DrawCamera's materials may have changed is
  // set outright.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(p->name);
  const Matrix4x4 viewProj = camera.projectionMatrix() * camera.worldToCameraMatrix();
  glUniformMatrix4fv(p->viewProj, 1, GL_FALSE, viewProj.m);
  // The recorded vertices are taken as world positions, hence no model transform.
  SetModel(*p, Matrix4x4::identity());
  glUniform4f(p->color, 1, 1, 1, 1);
  glUniform4f(p->mainST, 1, 1, 0, 0);
  GLMeshes::BindStream(vertices, indices);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
  target.MarkDrawn();
}

}  // namespace Engine
