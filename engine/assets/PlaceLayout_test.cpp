#include "engine/assets/PlaceLayout.h"

#include <gtest/gtest.h>

#include "engine/assets/Blueprints.h"
#include "engine/core/Log.h"
#include "engine/core/TestEngine.h"

namespace Engine {
namespace {

TEST(PlaceLayoutTest, RefusesWhatCannotBePlaced) {
  const struct {
    const char* json;
    const char* why;
  } cases[] = {
      {R"({"nodes": [{"name": "A"})", "unexpected"},
      {R"([])", "object"},
      {R"({"place": "P"})", "nodes"},
      {R"({"nodes": [{"blueprint": "B"}]})", "has no name"},
      {R"({"nodes": [{"name": "A", "parent": "B"}, {"name": "B"}]})", "not an earlier node"},
      {R"({"nodes": [{"name": "A", "position": [1, 2]}]})", "three numbers"},
      {R"({"nodes": [{"name": "A", "scale": [1, "2", 3]}]})", "three numbers"},
      {R"({"nodes": [{"name": "A", "fields": {"gate": 2}}]})", "is not a text"},
      {R"({"nodes": [{"name": "A", "positon": [0, 0, 0]}]})", "unknown member positon"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    Result<PlaceLayout> layout = PlaceLayout::Parse(c.json);
    ASSERT_FALSE(layout.ok());
    EXPECT_NE(layout.status().ToString().find(c.why), std::string::npos) << layout.status().ToString();
  }
}

class PlaceLayoutBuildTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Blueprints::Register("Blueprints/Test/Post", [](GameObject& root) { GameObject::Create("Top", root.transform()); });
  }
  TestEngine engine;
};

TEST_F(PlaceLayoutBuildTest, NodesAreMadeUnderTheirParentsWithTheirPosesAndFields) {
  Result<PlaceLayout> layout = PlaceLayout::Parse(R"({"place": "Yard", "nodes": [
    {"name": "Row", "position": [10, 0, 0], "rotation": [0, 90, 0]},
    {"name": "Post1", "parent": "Row", "blueprint": "Blueprints/Test/Post", "position": [0, 0, 2], "scale": [1, 3, 1],
     "fields": {"text": "north"}},
    {"name": "Post2", "blueprint": "blueprints/test/post", "position": [-4, 0, 0]}]})");
  ASSERT_TRUE(layout.ok()) << layout.status().ToString();
  GameObject* root = GameObject::Create("Root");
  std::vector<std::string> seen;
  std::vector<GameObject*> made = layout->Build(root->transform(), [&](GameObject& object, const PlaceNode& node) {
    seen.push_back(object.name() + ":" + std::string(node.Field("text", "-")));
  });
  ASSERT_EQ(made.size(), 3u);
  EXPECT_EQ(seen, (std::vector<std::string>{"Row:-", "Post1:north", "Post2:-"}));
  GameObject* post = made[1];
  ASSERT_NE(post, nullptr);
  EXPECT_EQ(post->transform()->parent(), made[0]->transform());
  EXPECT_NE(post->transform()->Find("Top"), nullptr) << "made from its blueprint";
  // The row turns its posts: local +z is world +x.
  EXPECT_NEAR(post->transform()->position().x, 12, 1e-4);
  EXPECT_NEAR(post->transform()->position().z, 0, 1e-4);
  EXPECT_NEAR(post->transform()->localScale().y, 3, 1e-6);
  EXPECT_EQ(made[2]->transform()->parent(), root->transform());
}

TEST_F(PlaceLayoutBuildTest, ANodeWithoutItsBlueprintIsSkippedWithWhatStandsUnderIt) {
  Result<PlaceLayout> layout = PlaceLayout::Parse(R"({"place": "Yard", "nodes": [
    {"name": "Shed", "blueprint": "Blueprints/Test/Shed"},
    {"name": "Door", "parent": "Shed", "blueprint": "Blueprints/Test/Post"},
    {"name": "Post", "blueprint": "Blueprints/Test/Post"}]})");
  ASSERT_TRUE(layout.ok());
  LogCapture log;
  std::vector<GameObject*> made = layout->Build(GameObject::Create("Root")->transform());
  EXPECT_EQ(made[0], nullptr);
  EXPECT_EQ(made[1], nullptr);
  EXPECT_NE(made[2], nullptr);
  EXPECT_TRUE(log.Contains(LogType::Error, "Blueprints/Test/Shed"));
}

}  // namespace
}  // namespace Engine
