// UtilQuad: reads and moves the four corners of a quad mesh (its vertices 0 to 3), in the mesh's own
// coordinates or in world coordinates through the object's transform. Works on the object's own mesh
// copy (MeshFilter::mesh). An id outside the mesh's vertices is our caller's fault: it is logged as an
// error and reads as zero or changes nothing. Static; main thread only.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "plimora/space/UtilVector.h"

namespace ZARARezaz {

class UtilQuad {
 public:
  // Left-bottom, right-bottom, left-top, right-top.
  enum ID : int { LB = 0, RB = 1, LT = 2, RT = 3 };
  static constexpr int ID_NUM = 4;
  using Corners = std::array<Engine::Vector3, ID_NUM>;

  // None when go is missing (or its mesh has fewer than four vertices); zeros without a mesh.
  static std::optional<Corners> GetVertices(Engine::GameObject* go, bool isWorld);
  // With isWorld the points are first turned into local ones in place (the caller's list changes);
  // then they replace the mesh's vertices and the bounds are recomputed.
  static void SetVertices(Engine::GameObject* go, std::vector<Engine::Vector3>& vertices, bool isWorld);
  static Engine::Vector3 GetVertex(Engine::GameObject* go, int id, bool isWorld);
  static void SetVertex(Engine::GameObject* go, int id, Engine::Vector3 pos, bool isWorld);
  // The midpoint of the diagonal LT-RB.
  static Engine::Vector3 GetCenterPosition(Engine::GameObject* go, bool isWorld);
  // Moves corner id onto the edge along one axis (world coordinates) when the corner lies on the
  // `condition` side of edge[id]; the axis w does nothing.
  static void ExtendAsEdge(Engine::GameObject* quad, const Corners& edge, int id, UtilVector::AXIS axis,
                           UtilVector::RELATIVE_POSITION condition);
};

}  // namespace ZARARezaz
