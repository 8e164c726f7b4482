/*
 * Passes each call straight to the one GLRecorder, so the open group and current colour live there
 * and GL itself holds no state.
 */
#include "engine/render/GL.h"

#include "engine/render/GLRecorder.h"

namespace Engine {

void GL::Begin(int mode) { GLRecorder::Instance().Begin(mode); }
void GL::Color(Engine::Color color) { GLRecorder::Instance().SetColor(color); }
void GL::Vertex(Vector3 vertex) { GLRecorder::Instance().AddVertex(vertex); }

void GL::Vertices(std::span<const Vector3> vertices) { GLRecorder::Instance().AddVertices(vertices); }
void GL::End() { GLRecorder::Instance().End(); }

}  // namespace Engine
