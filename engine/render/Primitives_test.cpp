/*
 * Checks the built-in quad and cube meshes and the objects made from them. The first test compares
 * each mesh's stored normals with ones recomputed from its triangles. The second creates objects
 * with a collider hook installed, then looks at the mesh again after the engine has gone.
 */
#include "engine/render/Primitives.h"

#include <gtest/gtest.h>

#include "engine/core/TestEngine.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace Engine {
namespace {

TEST(PrimitivesTest, MeshesAreUnitShapesWoundTowardTheirNormals) {
  TestEngine engine;
  for (PrimitiveType type : {PrimitiveType::Quad, PrimitiveType::Cube}) {
    SCOPED_TRACE(static_cast<int>(type));
    std::shared_ptr<Mesh> shared = Primitives::SharedMesh(type);
    EXPECT_EQ(Primitives::SharedMesh(type), shared);
    // Recomputing on a copy leaves the shared mesh's stored normals intact for the comparison.
    Mesh recomputed(*shared);
    recomputed.RecalculateNormals();
    EXPECT_EQ(recomputed.normals(), shared->normals());
    EXPECT_EQ(shared->bounds().extents, type == PrimitiveType::Quad ? Vector3(0.5f, 0.5f, 0) : Vector3(0.5f, 0.5f, 0.5f));
    // A cube takes 6 faces x 4 corners = 24 vertices, since the three faces meeting at a corner
    // each need their own normal.
    EXPECT_EQ(shared->vertexCount(), type == PrimitiveType::Quad ? 4 : 24);
  }
  EXPECT_EQ(Primitives::SharedMesh(PrimitiveType::Quad)->normals()[0], Vector3(0, 0, -1));
}

TEST(PrimitivesTest, ObjectsCarryFilterRendererAndTheInstalledCollider) {
  std::vector<PrimitiveType> collided;
  Primitives::SetColliderHook([&](GameObject& go, PrimitiveType type) {
    EXPECT_NE(go.GetComponent<MeshFilter>(), nullptr);
    collided.push_back(type);
  });
  // Held past the engine's scope, so the old mesh's address cannot be reused and the last
  // inequality cannot fail by chance.
  std::shared_ptr<Mesh> before;
  {
    TestEngine engine;
    GameObject* quad = CreatePrimitive(PrimitiveType::Quad);
    EXPECT_EQ(quad->name(), "Quad");
    before = quad->GetComponent<MeshFilter>()->sharedMesh();
    EXPECT_EQ(before, Primitives::SharedMesh(PrimitiveType::Quad));
    auto* r = quad->GetComponent<MeshRenderer>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->sharedMaterial()->name(), "Default-Material");
    EXPECT_EQ(r->sharedMaterial()->shader(), Shader::Find("Standard"));
    EXPECT_EQ(CreatePrimitive(PrimitiveType::Cube)->name(), "Cube");
  }
  // The hook refers to a local vector, so it must not outlive this test.
  Primitives::SetColliderHook(nullptr);
  EXPECT_EQ(collided, (std::vector<PrimitiveType>{PrimitiveType::Quad, PrimitiveType::Cube}));
  // After a reset the built-in mesh is made afresh, so edits made by one test do not leak.
  EXPECT_NE(Primitives::SharedMesh(PrimitiveType::Quad), before);
}

}  // namespace
}  // namespace Engine
