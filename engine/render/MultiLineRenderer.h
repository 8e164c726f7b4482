// MultiLineRenderer: a volumetric poly-line through points in its object's space: one segment
// between each pair of neighbouring points, one colour, one width and how much the scene's light
// shades it (light factor 0: unlit, 1: fully lit). Cameras draw each segment as a quad of that
// width facing them (translucent colours after the opaque pass). Its bounds are the points' box.
// Owned by its GameObject; main thread only.
//
//   auto* lines = go->AddComponent<Engine::MultiLineRenderer>();
//   lines->SetLineVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});   // two segments
//   lines->SetLineWidth(0.05f);
#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace Engine {

class MultiLineRenderer : public Renderer {
 public:
  MultiLineRenderer() = default;
  MultiLineRenderer(const MultiLineRenderer&) = default;

  const std::vector<Vector3>& lineVertices() const { return vertices_; }
  void SetLineVertices(std::vector<Vector3> vertices) { vertices_ = std::move(vertices); }
  int segmentCount() const { return vertices_.size() < 2 ? 0 : static_cast<int>(vertices_.size()) - 1; }
  Color lineColor() const { return color_; }
  void SetLineColor(Color color) { color_ = color; }
  float lineWidth() const { return width_; }
  void SetLineWidth(float width) { width_ = width < 0 ? 0 : width; }
  float lightFactor() const { return lightFactor_; }
  void SetLightFactor(float factor) { lightFactor_ = factor; }

  bool GetLocalBounds(Bounds& local) const override;

 private:
  std::vector<Vector3> vertices_;
  Color color_ = Color::white();
  float width_ = 1.0f;
  float lightFactor_ = 1.0f;
};

}  // namespace Engine
