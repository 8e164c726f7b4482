/*
 * Collects immediate-mode vertices into one shared array and cuts it into batches. Begin opens a
 * group, and a colour change or End calls Flush, which turns the whole primitives gathered so far
 * into a batch stamped with the current pass, colour and camera.
 */
#include "engine/render/GLRecorder.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/GL.h"
#include "engine/render/Material.h"

namespace Engine {

GLRecorder& GLRecorder::Instance() {
  static GLRecorder recorder;
  return recorder;
}

GLRecorder::GLRecorder() {
  AddFrameHook(FrameHook::FrameStart, [this] { Clear(); }, -1000);
  AddResetHook([this] { Clear(); });
}

std::span<const Vector3> GLRecorder::Vertices(const GLBatch& batch) const {
  // Points into vertices_, so adding vertices or clearing can invalidate the span.
  return {vertices_.data() + batch.firstVertex, static_cast<std::size_t>(batch.vertexCount)};
}

void GLRecorder::Clear() {
  batches_.clear();
  vertices_.clear();
  material_ = nullptr;
  pass_ = -1;
  color_ = Color::white();
  open_ = false;
  groupStart_ = 0;
}

void GLRecorder::SetPass(Material* material, int pass) {
  // Read when a batch is cut, so a change inside an open group also covers vertices already
  // pending.
  material_ = material;
  pass_ = pass;
}

int GLRecorder::PerPrimitive() const { return mode_ == GL::QUADS ? 4 : 3; }

void GLRecorder::Begin(int mode) {
  if (open_) {
    Debug::LogError("GL.Begin: the previous group was not ended");
    End();
  }
  if (mode != GL::QUADS && mode != GL::TRIANGLES) {
    Debug::LogError("GL.Begin: mode " + std::to_string(mode) + " is not drawn (quads and triangles are)");
    // The group stays closed, so its vertices are ignored and its End does nothing.
    return;
  }
  mode_ = mode;
  open_ = true;
  groupStart_ = vertices_.size();
}

void GLRecorder::SetColor(Color color) {
  // Cut first, so pending vertices keep the old colour.
  if (open_ && color != color_) Flush();
  color_ = color;
}

void GLRecorder::AddVertex(Vector3 vertex) {
  if (open_) vertices_.push_back(vertex);
}

void GLRecorder::AddVertices(std::span<const Vector3> vertices) {
  if (open_) vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
}

void GLRecorder::End() {
  if (!open_) return;
  Flush();
  vertices_.resize(groupStart_);  // an unfinished primitive is not drawn
  open_ = false;
}

void GLRecorder::Flush() {
  const std::size_t pending = vertices_.size() - groupStart_;
  // Six quad vertices give a batch of 4; the other 2 stay pending.
  const std::size_t whole = pending - pending % static_cast<std::size_t>(PerPrimitive());
  if (whole == 0) return;
  GLBatch& b = batches_.emplace_back();
  b.mode = mode_;
  b.color = color_;
  b.material = material_;
  b.pass = pass_;
  b.camera = Camera::current();
  b.firstVertex = static_cast<int>(groupStart_);
  b.vertexCount = static_cast<int>(whole);
  groupStart_ += whole;
}

}  // namespace Engine
