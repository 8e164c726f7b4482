#include "engine/render/SkinnedMeshRenderer.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/TestEngine.h"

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
    log.Clear();
    c.renderer->SetBlendShapeWeight(c.index, 100);
    EXPECT_EQ(c.renderer->GetBlendShapeWeight(c.index), 0.0f);
    EXPECT_EQ(log.Count(LogType::Error), 2);
  }
  EXPECT_EQ(mouth->GetBlendShapeWeight(o), 62.5f);
}

}  // namespace
}  // namespace Engine
