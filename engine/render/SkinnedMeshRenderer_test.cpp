/*
 * Tests blend shape weights and bone-driven drawing of skinned renderers. The first test needs no
 * drawing: it sets weights, reads them back and counts logged errors. The second poses a two-bone
 * strip, renders it into a small texture and compares the pixels with boxes worked out by hand.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/TestEngine.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawingTest.h"

namespace Engine {
namespace {

// A face with the five vowel shapes, as lip sync drives them.
std::shared_ptr<Mesh> Face() {
  auto mesh = std::make_shared<Mesh>("Face");
  mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  for (const char* vowel : {"Mouth.A", "Mouth.E", "Mouth.I", "Mouth.O", "Mouth.U"})
    mesh->AddBlendShapeFrame(vowel, 100, std::vector<Vector3>(3, Vector3(0, -0.01f, 0)));
  return mesh;
}

TEST(SkinnedMeshRendererTest, BlendShapeWeightsAreKeptPerRendererByShapeIndex) {
  TestEngine engine;
  LogCapture log;
  auto* mouth = GameObject::Create("Mouth")->AddComponent<SkinnedMeshRenderer>();
  mouth->SetSharedMesh(Face());
  auto* twin = GameObject::Create("Twin")->AddComponent<SkinnedMeshRenderer>();
  twin->SetSharedMesh(mouth->sharedMesh());

  const int o = mouth->sharedMesh()->GetBlendShapeIndex("Mouth.O");
  // The higher index is set before index 0, so the list first grows and is then written inside its
  // range; index 1, never set, still reads 0.
  mouth->SetBlendShapeWeight(o, 62.5f);
  mouth->SetBlendShapeWeight(0, 10);
  EXPECT_EQ(mouth->GetBlendShapeWeight(o), 62.5f);
  EXPECT_EQ(mouth->GetBlendShapeWeight(0), 10.0f);
  EXPECT_EQ(mouth->GetBlendShapeWeight(1), 0.0f);
  EXPECT_EQ(twin->GetBlendShapeWeight(o), 0.0f);  // same mesh, own weights
  EXPECT_EQ(Instantiate(mouth->gameObject())->GetComponent<SkinnedMeshRenderer>()->GetBlendShapeWeight(o), 62.5f);
  EXPECT_EQ(log.Count(LogType::Error), 0);

  // A shape the mesh lacks (index -1 from the look-up) or a renderer without a mesh: refused.
  struct Case {
    const char* name;
    SkinnedMeshRenderer* renderer;
    int index;
  };
  auto* bare = GameObject::Create("Bare")->AddComponent<SkinnedMeshRenderer>();
  const Case refused[] = {{"not found", mouth, mouth->sharedMesh()->GetBlendShapeIndex("Mouth.Y")},
                          {"past the last", mouth, 5},
                          {"no mesh", bare, 0}};
  for (const Case& c : refused) {
    SCOPED_TRACE(c.name);
    // Cleared for each case so that the count of 2 means one error from the setter and one from
    // the getter.
    log.Clear();
    c.renderer->SetBlendShapeWeight(c.index, 100);
    EXPECT_EQ(c.renderer->GetBlendShapeWeight(c.index), 0.0f);
    EXPECT_EQ(log.Count(LogType::Error), 2);
  }
  // The refused calls must leave stored weights alone.
  EXPECT_EQ(mouth->GetBlendShapeWeight(o), 62.5f);
}

// Two quads, one over the other, each moved wholly by its own bone: the lower by a bone at the
// origin, the upper by a bone at (0, 0.25) that bends.
std::shared_ptr<Mesh> Strip() {
  auto mesh = std::make_shared<Mesh>("Strip");
  const float w = 0.25f;
  // The edge at y = 0 appears twice, as vertices 2, 3 and 4, 5, so each quad can follow its bone
  // without stretching the other.
  mesh->SetVertices({{-w, -1, 0}, {w, -1, 0}, {-w, 0, 0}, {w, 0, 0}, {-w, 0, 0}, {w, 0, 0}, {-w, 1, 0}, {w, 1, 0}});
  mesh->SetTriangles({0, 3, 1, 3, 0, 2, 4, 7, 5, 7, 4, 6});
  std::vector<BoneWeight> weights(8);
  // Vertices 0 to 3 keep bone slot 0.
  for (int i = 4; i < 8; ++i) weights[static_cast<std::size_t>(i)].boneIndex0 = 1;
  for (BoneWeight& bw : weights) bw.weight0 = 1;
  mesh->SetBoneWeights(weights);
  // A bind pose takes a mesh point into its bone's space: for slot 1, (0, 1) becomes (0, 0.75).
  mesh->SetBindposes({Matrix4x4::identity(), Matrix4x4::Translate({0, 0.25f, 0}).inverse()});
  return mesh;
}

TEST(SkinnedMeshRendererTest, BonesBendTheDrawnMesh) {
  TestEngine engine;
  PLIMORA_REQUIRE_GRAPHICS();
  constexpr int kSize = 32;
  auto target = std::make_shared<RenderTexture>(kSize, kSize, 24);
  Camera* camera = TestCamera(target, Color::black(), 1 << 9);

  GameObject* body = GameObject::Create("Body");
  // The layer matches the 1 << 9 mask given to the camera.
  body->SetLayer(9);
  Transform* hips = GameObject::Create("Hips")->transform();
  hips->SetParent(body->transform());
  Transform* spine = GameObject::Create("Spine")->transform();
  spine->SetParent(hips);
  // The same offset as in the second bind pose, so without a turn the bone's matrix and its bind
  // pose cancel out and the strip is drawn as modelled.
  spine->SetLocalPosition({0, 0.25f, 0});
  auto* skin = body->AddComponent<SkinnedMeshRenderer>();
  skin->SetSharedMesh(Strip());
  skin->SetBones({hips, spine});
  skin->SetRootBone(hips);
  auto material = std::make_shared<Material>(Shader::Find("Unlit/Color"));
  material->SetColor(Color::white());
  skin->SetSharedMaterial(material);

  // Maps world -1 to 1 onto pixels 0 to 32, so -0.25 is 12 and 0.25 is 20.
  const auto px = [](float world) { return (world + 1) * 0.5f * kSize; };
  const Color32 white(255, 255, 255, 255), black(0, 0, 0, 255);
  struct Case {
    const char* name;
    Vector3 hipsAt;
    float spineTurn;  // degrees about z: +90 turns up to the left
    ExpectedImage expected;
  };
  // In the bent case the hips shift the lower quad to x 0 to 0.5. The spine then stands at (0.25,
  // 0.25), and its quarter turn sends an upper point (x, y) to (0.5 - y, 0.25 + x). The corner
  // (0.25, 1) lands at (-0.5, 0.5), which gives the second box.
  const Case cases[] = {
      {"bind pose", Vector3::zero(), 0, ExpectedImage(kSize, kSize, black).Box(px(-0.25f), 0, px(0.25f), kSize, white)},
      {"bent", {0.25f, 0, 0}, 90,
       ExpectedImage(kSize, kSize, black)
           .Box(px(0), px(-1), px(0.5f), px(0), white)
           .Box(px(-0.5f), px(0), px(0.5f), px(0.5f), white)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both bones are set in every case, so no pose carries over from the one before.
    hips->SetLocalPosition(c.hipsAt);
    spine->SetLocalRotation(Quaternion::Euler(0, 0, c.spineTurn));
    camera->Render();
    c.expected.Compare(ReadBack(*target), 3);
  }
}

}  // namespace
}  // namespace Engine
