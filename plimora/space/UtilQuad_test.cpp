/*
 * Reads and writes the corners of a quad whose local and world coordinates differ, so a mix-up of
 * the two shows in the numbers. The fixture gives each test a fresh unit quad at x = 10 and scale
 * 2, so a local point p reads as 2p + (10, 0, 0) in world coordinates. The tests then read
 * corners, write them, push one onto an edge and pass ids the mesh does not have.
 */
#include "plimora/space/UtilQuad.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/TestEngine.h"
#include "engine/render/MeshFilter.h"

namespace ZARARezaz {
namespace {

using Engine::Vector3;

class UtilQuadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    shared = std::make_shared<Engine::Mesh>("Quad");
    shared->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});  // LB, RB, LT, RT
    // Both triangles share the edge 2-1, the diagonal LT-RB whose midpoint is the quad's centre.
    shared->SetTriangles({0, 2, 1, 2, 3, 1});
    quad = Engine::GameObject::Create("Quad");
    quad->AddComponent<Engine::MeshFilter>()->SetSharedMesh(shared);
    quad->transform()->SetPosition({10, 0, 0});
    quad->transform()->SetLocalScale({2, 2, 2});
  }

  // Declared first, so it is built before the other members and destroyed after them.
  Engine::TestEngine engine;
  std::shared_ptr<Engine::Mesh> shared;
  Engine::GameObject* quad = nullptr;
};

TEST_F(UtilQuadTest, CornersReadInLocalOrWorldCoordinates) {
  const UtilQuad::Corners local = *UtilQuad::GetVertices(quad, false);
  const UtilQuad::Corners world = *UtilQuad::GetVertices(quad, true);
  EXPECT_EQ(local[UtilQuad::RT], Vector3(1, 1, 0));
  EXPECT_EQ(world[UtilQuad::RT], Vector3(12, 2, 0));
  EXPECT_EQ(UtilQuad::GetVertex(quad, UtilQuad::LT, true), Vector3(10, 2, 0));
  // LT (10, 2, 0) and RB (12, 0, 0) average to (11, 1, 0).
  EXPECT_EQ(UtilQuad::GetCenterPosition(quad, true), Vector3(11, 1, 0));

  EXPECT_FALSE(UtilQuad::GetVertices(nullptr, true));
  // An object without a mesh still gives a set of corners, while a null object gives none.
  Engine::GameObject* bare = Engine::GameObject::Create("Bare");
  EXPECT_EQ((*UtilQuad::GetVertices(bare, true))[UtilQuad::RT], Vector3::zero());
  EXPECT_EQ(UtilQuad::GetCenterPosition(bare, true), Vector3::zero());
}

TEST_F(UtilQuadTest, WorldPointsAreTurnedLocalInTheCallersListAndStoredInTheObjectsOwnMesh) {
  std::vector<Vector3> points = {{10, 0, 0}, {14, 0, 0}, {10, 2, 0}, {14, 2, 0}};
  UtilQuad::SetVertices(quad, points, true);
  // World x = 14 becomes (14 - 10) / 2 = 2, so the unit quad ends up 2 wide and still 1 high.
  EXPECT_EQ(points[UtilQuad::RB], Vector3(2, 0, 0));
  auto* filter = quad->GetComponent<Engine::MeshFilter>();
  EXPECT_EQ(filter->sharedMesh()->vertices()[UtilQuad::RB], Vector3(2, 0, 0));
  EXPECT_EQ(filter->sharedMesh()->bounds().max(), Vector3(2, 1, 0));
  EXPECT_EQ(shared->vertices()[UtilQuad::RB], Vector3(1, 0, 0));  // the shared quad stays as it was

  // World y = 6 becomes local 6 / 2 = 3, since the object sits at y = 0.
  UtilQuad::SetVertex(quad, UtilQuad::LT, {10, 6, 0}, true);
  EXPECT_EQ(UtilQuad::GetVertex(quad, UtilQuad::LT, false), Vector3(0, 3, 0));
}

TEST_F(UtilQuadTest, CornerMovesOntoTheEdgeOnlyFromTheGivenSide) {
  using Position = UtilVector::RELATIVE_POSITION;
  UtilQuad::Corners edge{};
  edge[UtilQuad::RB] = {15, 0, 0};
  // The corner's world x is 12 and the edge's is 15, so the corner lies on the left and `right`
  // leaves it alone.
  UtilQuad::ExtendAsEdge(quad, edge, UtilQuad::RB, UtilVector::AXIS::x, Position::right);
  EXPECT_EQ(UtilQuad::GetVertex(quad, UtilQuad::RB, true), Vector3(12, 0, 0));
  // `left` would match on the x axis, so it is the axis w alone that keeps the corner still.
  UtilQuad::ExtendAsEdge(quad, edge, UtilQuad::RB, UtilVector::AXIS::w, Position::left);
  EXPECT_EQ(UtilQuad::GetVertex(quad, UtilQuad::RB, true), Vector3(12, 0, 0));
  UtilQuad::ExtendAsEdge(quad, edge, UtilQuad::RB, UtilVector::AXIS::x, Position::left);
  EXPECT_EQ(UtilQuad::GetVertex(quad, UtilQuad::RB, true), Vector3(15, 0, 0));
  // RT is the other corner on that side of the quad and keeps its x: only the corner asked for
  // moves.
  EXPECT_EQ(UtilQuad::GetVertex(quad, UtilQuad::RT, true), Vector3(12, 2, 0));
}

TEST_F(UtilQuadTest, IdsOutsideTheMeshAreLoggedAndChangeNothing) {
  Engine::LogCapture log;
  // Ids on this mesh run from 0 to 3, so 4 is the first one past the end.
  EXPECT_EQ(UtilQuad::GetVertex(quad, 4, true), Vector3::zero());
  UtilQuad::SetVertex(quad, -1, {1, 1, 1}, false);
  auto triangle = std::make_shared<Engine::Mesh>("Tri");
  triangle->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  quad->GetComponent<Engine::MeshFilter>()->SetMesh(triangle);
  EXPECT_FALSE(UtilQuad::GetVertices(quad, false));
  // One error each for id 4, id -1 and the mesh with three vertices.
  EXPECT_EQ(log.Count(Engine::LogType::Error), 3);
  EXPECT_EQ(triangle->vertices()[0], Vector3::zero());
}

}  // namespace
}  // namespace ZARARezaz
