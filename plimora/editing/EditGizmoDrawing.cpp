// EditGizmo: drawing the handles after the camera has rendered, one immediate-mode batch of one
// colour per buffer, with the shared line material.
#include <memory>

#include "engine/render/GL.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "plimora/editing/EditGizmo.h"

namespace Plimora {
namespace {

// The scene's build ships these shaders; a run without them still draws (unlit, vertex-coloured).
Engine::Shader* FindOrDeclare(const char* name) {
  if (Engine::Shader* shader = Engine::Shader::Find(name)) return shader;
  return Engine::Shader::Register({name, {}, Engine::RenderQueue::Overlay});
}

struct SharedMaterials {
  std::shared_ptr<Engine::Material> lines = std::make_shared<Engine::Material>(FindOrDeclare("Custom/Lines"));
  std::shared_ptr<Engine::Material> outline = std::make_shared<Engine::Material>(FindOrDeclare("Custom/Outline"));
};

// Shared by every gizmo and kept for the rest of the run (never destroyed, so no exit-time order).
const SharedMaterials& Materials() {
  // Built on the first call, so the shaders are looked up when a material is first asked for.
  static const SharedMaterials* materials = new SharedMaterials;
  return *materials;
}

void Draw(int mode, const std::vector<Engine::Vector3>& vertices, Engine::Color color) {
  // An empty buffer makes no batch, so DrawHandles can pass the same buffers in every mode and the
  // number of batches follows from what was built.
  if (vertices.empty()) return;
  Engine::GL::Begin(mode);
  Engine::GL::Color(color);
  Engine::GL::Vertices(vertices);
  Engine::GL::End();
}

void DrawQuads(const std::vector<Engine::Vector3>& vertices, Engine::Color color) {
  Draw(Engine::GL::QUADS, vertices, color);
}

}  // namespace

// The pointer stays valid for the rest of the run, but the shared pair keeps ownership, so callers
// must not delete it.
Engine::Material* EditGizmo::lineMaterial() { return Materials().lines.get(); }
Engine::Material* EditGizmo::outlineMaterial() { return Materials().outline.get(); }

Engine::Color EditGizmo::GetColor(TransformType type, Engine::Color normalColor, Engine::Color nearColor, bool setAlpha,
                                  float alpha, bool forceUseNormal) const {
  // A near axis alone is not enough: its kind of handle must also belong to the type in use, or a
  // hovered Y cube would light up the Y ring as well.
  Engine::Color color = !forceUseNormal && TranslatingTypeContains(type, false) ? nearColor : normalColor;
  if (setAlpha) color.a = alpha;
  return color;
}

void EditGizmo::DrawHandles() const {
  if (!mainTargetRoot() || manuallyHandleGizmo) return;
  // Set once ahead of the batches, since all of them use this material's first pass.
  lineMaterial()->SetPass(0);
  // An axis that is not near keeps its own colour; the near one shows the hover colour before a
  // drag and the selected one during it.
  const auto nearColor = [this](Axis axis, Engine::Color normal) {
    if (nearAxis_ != axis) return normal;
    return isTransforming_ ? selectedColor : hoverColor;
  };
  const Engine::Color nearX = nearColor(Axis::X, xColor);
  const Engine::Color nearY = nearColor(Axis::Y, yColor);
  const Engine::Color nearZ = nearColor(Axis::Z, zColor);
  const Engine::Color nearAll = nearColor(Axis::Any, allColor);
  const bool plane = hasTranslatingAxisPlane();
  // Bars serve both moving and scaling, so they are coloured for the type they stand for at the
  // moment.
  const TransformType barType =
      transformType == TransformType::Scale || (isTransforming_ && translatingType_ == TransformType::Scale)
          ? TransformType::Scale
          : TransformType::Move;
  DrawQuads(handleLines_.z, GetColor(barType, zColor, nearZ, plane));
  DrawQuads(handleLines_.x, GetColor(barType, xColor, nearX, plane));
  DrawQuads(handlePlanes_.y, GetColor(TransformType::Move, yColor, nearY, planesOpacity, !plane));
  DrawQuads(handleSquares_.x, GetColor(TransformType::Scale, xColor, nearX));
  DrawQuads(handleSquares_.y, GetColor(TransformType::Scale, yColor, nearY));
  DrawQuads(handleSquares_.z, GetColor(TransformType::Scale, zColor, nearZ));
  DrawQuads(handleSquares_.all, GetColor(TransformType::Scale, allColor, nearAll));
  DrawQuads(circlesLines_.all, GetColor(TransformType::Rotate, allColor, nearAll));
  // Half transparent as the near colour; otherwise the ring keeps yColor's own alpha.
  Engine::Color ringNear = nearY;
  ringNear.a = 0.5f;
  DrawQuads(circlesLines_.y, GetColor(TransformType::Rotate, yColor, ringNear));
}

}  // namespace Plimora
