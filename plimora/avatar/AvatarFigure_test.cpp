/*
 * Checks the box figure through a real avatar: the fixture registers the content, instantiates the
 * blueprint and dresses it, and the tests then skin each part's mesh on the CPU and compare vertex
 * positions. One test places the body away from the origin and compares every vertex with the rest
 * mesh, the other bends a joint and looks at which boxes moved. Both depend on the heights and the
 * box order set in AvatarFigure.cpp.
 */
#include "plimora/avatar/AvatarFigure.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/core/Objects.h"
#include "engine/core/TestEngine.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Skinning.h"
#include "plimora/avatar/Avatar.h"
#include "plimora/avatar/AvatarCatalogue.h"

namespace Plimora {
namespace {

using Engine::Vector3;

std::vector<Vector3> SkinnedPositions(const Engine::SkinnedMeshRenderer& skin) {
  Engine::SkinnedVertices out;
  Engine::Skin(skin, out);
  return out.positions;
}

class AvatarFigureTest : public ::testing::Test {
 protected:
  // The blueprint has to be registered before it can be loaded by name, and the body must exist
  // before the outfit numbers are set on it.
  void SetUp() override {
    AvatarCatalogue::Register();
    Avatar::RegisterBlueprint();
    body = Engine::Instantiate(Engine::Resources::Load<Avatar>(Avatar::kBlueprint));
    body->SetAvatarId(0);
    body->SetHair(1);
    body->SetTop(0);
    body->SetBottoms(0);
    body->SetShoes(0);
  }
  // An empty slot gives null, which the first test turns into a failure naming the part.
  Engine::SkinnedMeshRenderer* Part(Engine::Transform* slot) {
    return slot->childCount() ? slot->GetChild(0)->gameObject()->GetComponent<Engine::SkinnedMeshRenderer>() : nullptr;
  }
  Engine::SkinnedMeshRenderer* SkinOf() {
    return body->transform()->Find("Body/Skin")->gameObject()->GetComponent<Engine::SkinnedMeshRenderer>();
  }

  // As a member it is built before SetUp runs, so the engine is there for the loading and
  // instantiating.
  Engine::TestEngine engine;
  Avatar* body = nullptr;
};

TEST_F(AvatarFigureTest, TheBodyAndItsDefaultOutfitStandOnTheSkeletonWhereverTheBodyIs) {
  // A move and a turn show up a mesh that ignores the body's transform; with y at 0 and the turn
  // about the vertical, the expected heights still hold.
  body->transform()->SetPosition({5, 0, 3});
  body->transform()->SetEulerAngles({0, 90, 0});
  struct Case {
    const char* name;
    Engine::SkinnedMeshRenderer* skin;
    float lowest, highest;  // metres above the feet's ground
  };
  // The bounds follow from the rest table and the boxes: the skin goes from the hand's 0.88 - 0.10
  // = 0.78 up to the head's 1.50 + 0.26 = 1.76.
  const Case cases[] = {
      {"skin", SkinOf(), 0.78f, 1.76f},
      {"hair", Part(body->_hairRoot.get()), 1.59f, 1.81f},
      {"top", Part(body->_topRoot.get()), 0.88f, 1.43f},
      {"bottoms", Part(body->_bottomsRoot.get()), 0.05f, 1.02f},
      {"shoes", Part(body->_shoesRoot.get()), 0.0f, 0.08f},
  };
  const Engine::Matrix4x4 place = body->transform()->localToWorldMatrix();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.skin, nullptr);
    ASSERT_GT(c.skin->sharedMesh()->vertexCount(), 0);
    ASSERT_NE(c.skin->sharedMaterial(), nullptr);
    const std::vector<Vector3> skinned = SkinnedPositions(*c.skin);
    const std::vector<Vector3>& rest = c.skin->sharedMesh()->vertices();
    float lowest = 1e9f, highest = -1e9f;
    for (std::size_t i = 0; i < rest.size(); ++i) {
      // At rest the skeleton puts every vertex where the body puts the modelled one.
      EXPECT_LT(Vector3::Distance(skinned[i], place.MultiplyPoint3x4(rest[i])), 1e-4f) << "vertex " << i;
      lowest = std::min(lowest, skinned[i].y);
      highest = std::max(highest, skinned[i].y);
    }
    EXPECT_NEAR(lowest, c.lowest, 0.011f);
    EXPECT_NEAR(highest, c.highest, 0.011f);
  }
}

TEST_F(AvatarFigureTest, ABentJointMovesOnlyWhatHangsFromIt) {
  Engine::SkinnedMeshRenderer* skin = SkinOf();
  Engine::SkinnedMeshRenderer* top = Part(body->_topRoot.get());
  const std::vector<Vector3> skinBefore = SkinnedPositions(*skin), topBefore = SkinnedPositions(*top);
  // The forearm raised forward: the hand goes up, the head stays.
  body->BonesMap().at("LeftForeArm")->SetLocalEulerAngles({-90, 0, 0});
  const std::vector<Vector3> skinAfter = SkinnedPositions(*skin), topAfter = SkinnedPositions(*top);

  // Lowest height in the half-open range from `from` up to, not including, `to`, which picks out
  // one box.
  const auto lowestOf = [](const std::vector<Vector3>& v, std::size_t from, std::size_t to) {
    float y = 1e9f;
    for (std::size_t i = from; i < to; ++i) y = std::min(y, v[i].y);
    return y;
  };
  // The skin's boxes in order: head, neck, left hand, right hand; 24 corners each.
  constexpr std::size_t kCorners = 24;
  EXPECT_EQ(skinAfter[0], skinBefore[0]) << "the head";
  // The elbow is at 1.12 and the hand box reaches 0.035 to each side, so its lowest point goes
  // from 0.78 to about 1.085, well past the 0.2 asked for.
  EXPECT_GT(lowestOf(skinAfter, 2 * kCorners, 3 * kCorners), lowestOf(skinBefore, 2 * kCorners, 3 * kCorners) + 0.2f)
      << "the left hand";
  EXPECT_EQ(skinAfter[3 * kCorners], skinBefore[3 * kCorners]) << "the right hand";
  // The top's left forearm sleeve (its fourth box) goes with the hand; its chest does not.
  EXPECT_GT(lowestOf(topAfter, 3 * kCorners, 4 * kCorners), lowestOf(topBefore, 3 * kCorners, 4 * kCorners) + 0.15f);
  // Corner 24 is the first of the top's second box, the chest.
  EXPECT_EQ(topAfter[kCorners], topBefore[kCorners]);
}

}  // namespace
}  // namespace Plimora
