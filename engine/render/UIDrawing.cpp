/*
 * Draws interface meshes with OpenGL into a camera's target or, where the camera is null, onto the
 * screen. Painters are registered as callbacks; the Paint functions call them, and Draw submits a
 * finished mesh. Screen canvases go in two steps: PaintScreen records that they are due, and
 * PaintPendingScreen later runs the painter. One static state carries the callbacks, the flags
 * between those steps and the test counters.
 */
#include "engine/render/UIDrawing.h"

#include <algorithm>
#include <utility>

#include "engine/core/Application.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraDrawing.h"
#include "engine/render/GLApi.h"
#include "engine/render/GLDevice.h"
#include "engine/render/GLPrograms.h"
#include "engine/render/GLTextures.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/RenderTargets.h"

namespace Engine {
namespace {

struct UIDrawingState {
  UIDrawing::Painter painter = nullptr;
  UIDrawing::WorldPainter worldPainter = nullptr;
  // Whether the screen already holds a picture this frame; while false, the next screen Draw
  // clears it first.
  bool screenRendered = false;
  bool screenPending = false;  // the frame's canvases over the screen are still to be drawn
  int drawCalls = 0;
  // The address of the caller's mesh, not a copy, so it must not be followed once that mesh is
  // gone.
  const UIMesh* last = nullptr;
};

UIDrawingState& UIDrawingData() {
  static UIDrawingState s;
  return s;
}

struct Box {
  int x0, y0, x1, y1;
};

Box ViewBox(const Camera* camera) {
  if (!camera) return {0, 0, Screen::width(), Screen::height()};
  // Rounds the edges and not the size, so two views that share an edge at 100.4 both put it at
  // 100, with no gap or overlap.
  const Rect r = camera->pixelRect();
  return {Mathf::RoundToInt(r.xMin()), Mathf::RoundToInt(r.yMin()), Mathf::RoundToInt(r.xMax()),
          Mathf::RoundToInt(r.yMax())};
}

Matrix4x4 ViewProjection(const Camera* camera) {
  if (camera) return camera->projectionMatrix() * camera->worldToCameraMatrix();
  // Screen pixels; a canvas's depth never clips it.
  return Matrix4x4::Ortho(0, static_cast<float>(Screen::width()), 0, static_cast<float>(Screen::height()), -1e6f, 1e6f);
}

RenderTarget& TargetOf(const Camera* camera) {
  // The conditional yields a temporary shared_ptr, which the const reference keeps alive until the
  // function returns.
  const std::shared_ptr<RenderTexture>& texture = camera ? camera->targetTexture() : nullptr;
  return texture ? texture->target() : ScreenTarget();
}

void SetState(const GLProgram& p, const Camera* camera, const Box& view) {
  glViewport(view.x0, view.y0, view.x1 - view.x0, view.y1 - view.y0);
  glEnable(GL_SCISSOR_TEST);
  // Without a depth test, later triangles cover earlier ones, so the order of the draws decides
  // what is on top.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  // Alpha composes as coverage, so an opaque picture stays opaque under translucent widgets.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(p.name);
  glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, ViewProjection(camera).m);
  glUniformMatrix4fv(p.model, 1, GL_FALSE, Matrix4x4::identity().m);
  glUniform4f(p.color, 1, 1, 1, 1);
  glUniform4f(p.mainST, 1, 1, 0, 0);
}

void Scissor(const UIDraw& d, const Box& view) {
  Box b = view;
  if (d.clipped)
    b = {std::max(b.x0, d.clip[0]), std::max(b.y0, d.clip[1]), std::min(b.x1, d.clip[2]), std::min(b.y1, d.clip[3])};
  // Bringing a render texture up to date for sampling may have switched the test off.
  glEnable(GL_SCISSOR_TEST);
  // Boxes that do not meet give a negative size, which glScissor rejects as an error. A view of
  // 0..100 with a clip of 120..150 gives 100 - 120 = -20, raised to 0, so nothing is drawn.
  glScissor(b.x0, b.y0, std::max(0, b.x1 - b.x0), std::max(0, b.y1 - b.y0));
}

}  // namespace

void UIDrawing::SetPainter(Painter painter) {
  UIDrawingData().painter = painter;
  HookCameraRendering();
}

void UIDrawing::SetWorldPainter(WorldPainter painter) { UIDrawingData().worldPainter = painter; }

void UIDrawing::PaintWorld(const Camera& camera, std::vector<WorldUIMesh>& out) {
  // Cleared even without a painter, so the caller never sees meshes from an earlier call.
  out.clear();
  if (UIDrawingData().worldPainter) UIDrawingData().worldPainter(camera, out);
}

void UIDrawing::PaintCamera(const Camera& camera) {
  if (UIDrawingData().painter) UIDrawingData().painter(&camera);
}

void UIDrawing::PaintScreen(bool screenRendered) {
  UIDrawingData().screenRendered = screenRendered;
  UIDrawingData().screenPending = UIDrawingData().painter != nullptr;
}

void UIDrawing::PaintPendingScreen() {
  if (!UIDrawingData().screenPending) return;
  // Reset before the painter runs, so a nested call cannot paint the canvases twice.
  UIDrawingData().screenPending = false;
  UIDrawingData().painter(nullptr);
}

void UIDrawing::Draw(const Camera* camera, const UIMesh& mesh) {
  if (mesh.draws.empty()) return;
  const Box view = ViewBox(camera);
  if (view.x0 >= view.x1 || view.y0 >= view.y1 || !GLDevice::Drawing()) return;
  RenderTarget& target = TargetOf(camera);
  // With no picture beneath, the first canvas starts from opaque black. Setting the flag stops the
  // next canvas from wiping this one.
  if (!camera && !UIDrawingData().screenRendered) {
    target.Clear(0, 0, target.width(), target.height(), Color32(0, 0, 0, 255));
    UIDrawingData().screenRendered = true;
  }
  const GLProgram* p = GLPrograms::Get(ProgramFeature::Texture | ProgramFeature::VertexColor);
  if (!p || !target.BindForDrawing()) return;
  SetState(*p, camera, view);
  GLMeshes::BindStream(mesh.vertices, mesh.indices);
  UIDrawingData().last = &mesh;
  for (const UIDraw& d : mesh.draws) {
    if (d.indexCount == 0) continue;
    // Coverage takes precedence: the draw's texture is not looked at when both are set.
    if (d.coverage)
      GLTextures::BindCoverage(0, *d.coverage);
    else
      GLTextures::Bind(0, d.texture);
    Scissor(d, view);
    // With an index buffer bound, the last argument is a byte offset into it: firstIndex 6 gives 6
    // * 4 = 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(d.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(std::uintptr_t{d.firstIndex} * sizeof(std::uint32_t)));
    ++UIDrawingData().drawCalls;
  }
  // The scissor test and depth mask also restrict glClear, so leaving them set would limit later
  // clears.
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
  target.MarkDrawn();
}

// Reading resets the count, so each call reports the draws since the one before.
int UIDrawing::TEST_TakeDrawCalls() { return std::exchange(UIDrawingData().drawCalls, 0); }

const UIMesh* UIDrawing::TEST_LastMesh() { return UIDrawingData().last; }

}  // namespace Engine
