/*
 * Tests how renderers hand out materials, compute world bounds and survive copying with
 * Instantiate. The fixture's TestEngine is declared before the materials, so it exists before
 * Shader::Find is called and is destroyed after they are released. Each test builds small object
 * trees, changes them through transforms and setters, and reads the results straight back without
 * running a frame.
 */
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/core/TestEngine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace Engine {
namespace {

class RendererTest : public ::testing::Test {
 protected:
  TestEngine engine;
  std::shared_ptr<Material> wood = std::make_shared<Material>(Shader::Find("Standard"));
  std::shared_ptr<Material> glass = std::make_shared<Material>(Shader::Find("Standard"));

  void SetUp() override {
    wood->SetName("Wood");
    glass->SetName("Glass");
  }
};

TEST_F(RendererTest, MaterialMakesAPerRendererCopyOnceAndSharedMaterialNever) {
  GameObject* table = CreatePrimitive(PrimitiveType::Cube);
  auto* r = table->GetComponent<Renderer>();
  r->SetSharedMaterials({wood, glass});
  EXPECT_EQ(r->sharedMaterial(), wood);

  // The first material() call swaps slot 0 from wood to a private copy, so from here
  // sharedMaterial() returns that copy too. Later calls return the same pointer, and painting it
  // red leaves wood white.
  std::shared_ptr<Material> own = r->material();
  EXPECT_NE(own, wood);
  EXPECT_EQ(own->name(), "Wood (Instance)");
  EXPECT_EQ(r->material(), own);
  EXPECT_EQ(r->sharedMaterial(), own);
  own->SetColor(Color::red());
  EXPECT_EQ(wood->color(), Color::white());
  EXPECT_EQ(r->sharedMaterials()[1], glass);

  // A copy shares what the original holds, the original's own copy included, until asked.
  GameObject* twin = Instantiate(table);
  // The copied renderer holds the same pointer but does not count as its owner, so its own
  // material() call copies again. That is why the suffix appears twice and the red colour carries
  // over.
  auto* tr = twin->GetComponent<Renderer>();
  EXPECT_EQ(tr->sharedMaterial(), own);
  std::shared_ptr<Material> twinOwn = tr->material();
  EXPECT_NE(twinOwn, own);
  EXPECT_EQ(twinOwn->name(), "Wood (Instance) (Instance)");
  EXPECT_EQ(twinOwn->color(), Color::red());

  // materials() makes the slots still shared into copies: slot 0 is already the twin's own and
  // stays, slot 1 becomes a copy of glass, and the first renderer's list is untouched.
  const std::vector<std::shared_ptr<Material>> all = tr->materials();
  EXPECT_EQ(all[0], twinOwn);
  EXPECT_NE(all[1], glass);
  EXPECT_EQ(r->sharedMaterials()[1], glass);

  // A material given through SetMaterial counts as the renderer's own, so material() returns glass
  // itself and no copy.
  r->SetMaterial(glass);
  EXPECT_EQ(r->material(), glass);
}

TEST_F(RendererTest, BoundsAreTheWorldBoxOfTheMesh) {
  GameObject* cube = CreatePrimitive(PrimitiveType::Cube);
  cube->transform()->SetPosition({10, 0, 0});
  // The unit cube becomes 2 x 4 x 2, so its half sizes are 1, 2, 1; the turn about y widens x and
  // z to 1.414 and leaves y at 2.
  cube->transform()->SetLocalScale({2, 4, 2});
  cube->transform()->SetRotation(Quaternion::Euler(0, 45, 0));
  const Bounds b = cube->GetComponent<Renderer>()->bounds();
  const float half = 1.41421356f;  // a 2 x 2 square turned 45 degrees reaches sqrt(2) out
  EXPECT_EQ(b.center, Vector3(10, 0, 0));
  EXPECT_EQ(b.extents, Vector3(half, 2, half));

  GameObject* empty = GameObject::Create("Empty");
  empty->transform()->SetPosition({1, 2, 3});
  // Without a mesh the bounds shrink to a point at the object's position.
  auto* bare = empty->AddComponent<MeshRenderer>();
  EXPECT_EQ(bare->bounds().center, Vector3(1, 2, 3));
  EXPECT_EQ(bare->bounds().extents, Vector3::zero());
}

TEST_F(RendererTest, SkinnedBonesFollowTheCopiedSkeletonAndBoundsTheRootBone) {
  GameObject* body = GameObject::Create("Body");
  GameObject* hips = GameObject::Create("Hips", body->transform());
  GameObject* spine = GameObject::Create("Spine", hips->transform());
  GameObject* shirt = GameObject::Create("Shirt", body->transform());
  auto* skin = shirt->AddComponent<SkinnedMeshRenderer>();
  skin->SetSharedMesh(Primitives::SharedMesh(PrimitiveType::Cube));
  skin->SetRootBone(hips->transform());
  skin->SetBones({hips->transform(), spine->transform()});
  // Shirt itself stays at the origin, so a centre at y = 1 can come only from the root bone.
  hips->transform()->SetLocalPosition({0, 1, 0});
  EXPECT_EQ(skin->bounds().center, Vector3(0, 1, 0));

  GameObject* copy = Instantiate(body);
  auto* copiedSkin = copy->GetComponentInChildren<SkinnedMeshRenderer>();
  Transform* copiedHips = copy->transform()->Find("Hips");
  ASSERT_NE(copiedHips, nullptr);
  EXPECT_EQ(copiedSkin->rootBone(), copiedHips);
  ASSERT_EQ(copiedSkin->bones().size(), 2u);
  EXPECT_EQ(copiedSkin->bones()[1].get(), copiedHips->Find("Spine"));
  EXPECT_EQ(copiedSkin->sharedMesh(), skin->sharedMesh());

  // The set bounds replace the mesh's and are still placed by the root bone: 1 + 0.5 = 1.5.
  skin->SetLocalBounds(Bounds({0, 0.5f, 0}, {1, 1, 1}));
  EXPECT_EQ(skin->bounds().center, Vector3(0, 1.5f, 0));
  DestroyImmediate(spine);
  EXPECT_EQ(skin->bones()[1], nullptr);
}

}  // namespace
}  // namespace Engine
