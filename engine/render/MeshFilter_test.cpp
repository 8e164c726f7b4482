/*
 * Follows one mesh through Instantiate and shows when a filter shares it, copies it or takes over
 * another.
 */
#include "engine/render/MeshFilter.h"

#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/core/TestEngine.h"

namespace Engine {
namespace {

TEST(MeshFilterTest, CopiesShareTheMeshUntilOneAsksForItsOwn) {
  TestEngine engine;
  auto shared = std::make_shared<Mesh>("Panels");
  shared->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
  // Two sub-meshes make the later edit visible: SetTriangles without an index leaves the private
  // copy with one, while the shared mesh must still have two.
  shared->SetSubMeshCount(2);
  shared->SetTriangles({0, 1, 2}, 1);
  GameObject* original = GameObject::Create("Panel");
  original->AddComponent<MeshFilter>()->SetSharedMesh(shared);

  GameObject* copy = Instantiate(original);
  auto* copyFilter = copy->GetComponent<MeshFilter>();
  EXPECT_EQ(copyFilter->sharedMesh(), shared);

  // A reference to the filter's own pointer, so after SetMesh it names the newly given mesh.
  const std::shared_ptr<Mesh>& own = copyFilter->mesh();
  EXPECT_NE(own, shared);
  EXPECT_EQ(own->name(), "Panels Instance");
  own->SetTriangles({0, 1, 2});
  EXPECT_EQ(copyFilter->mesh(), own);
  EXPECT_EQ(shared->subMeshCount(), 2);
  EXPECT_EQ(original->GetComponent<MeshFilter>()->sharedMesh(), shared);

  // A mesh handed over as the filter's own is not copied again.
  auto given = std::make_shared<Mesh>("Given");
  copyFilter->SetMesh(given);
  EXPECT_EQ(copyFilter->mesh(), given);
}

}  // namespace
}  // namespace Engine
