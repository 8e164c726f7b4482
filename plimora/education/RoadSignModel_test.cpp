/*
 * Drives the sign models from stored text to drawn labels, and the JSON record on its own. The
 * fixture builds a small sign by hand instead of from its blueprint, runs one frame so that the
 * model's Start draws the text, and then reads the labels back.
 */
#include "plimora/education/RoadSignModel.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/TestEngine.h"
#include "plimora/education/ThingRoadSignModel.h"

namespace Plimora {
namespace {

class RoadSignModelTest : public ::testing::Test {
 protected:
  // A sign of two labels of 5 characters each, its placed prop holding the stored text.
  template <class Model>
  Model* Sign(const std::string& customName) {
    Engine::GameObject* root = Engine::GameObject::Create("Sign");
    // Inactive while it is put together, so that the model starts with its labels, limits and
    // bottom label already in place.
    root->SetActive(false);
    root->AddComponent<EditableObject>()->SetCustomName(customName);
    auto* model = root->AddComponent<Model>();
    // Label and limit are added as a pair, because the model looks up a label's limit by the
    // label's index.
    for (const char* name : {"Line1", "Line2"}) {
      model->_texts.emplace_back(Engine::GameObject::Create(name, root->transform())->AddComponent<Engine::TextMesh>());
      model->_singleLineLimit.push_back(5);
    }
    // The bottom label is a member of the object-address model alone, so for another model this
    // line must not be compiled at all.
    if constexpr (std::is_same_v<Model, ThingRoadSignModel>)
      model->_bottomText = Engine::GameObject::Create("Bottom", root->transform())->AddComponent<Engine::TextMesh>();
    root->SetActive(true);
    engine.Frames(1);
    return model;
  }
  static std::vector<std::string> Drawn(const RoadSignModel& sign) {
    std::vector<std::string> lines;
    for (const auto& label : sign._texts) lines.push_back(label->text());
    return lines;
  }
  static std::string Stored(std::vector<std::string> lines) { return RoadSignJsonData::ToJson({std::move(lines), {}}); }

  Engine::TestEngine engine;
};

// With two labels the third line, "가로등", shows up in the sentence alone. A record holding just a
// class mission still counts as read and gives the sentence with empty lines, while text that is
// no JSON leaves the bottom label empty.
TEST_F(RoadSignModelTest, TheObjectAddressSignAddsTheEmergencySentenceOfItsThreeLines) {
  const struct {
    std::string stored;
    std::vector<std::string> drawn;
    std::string bottom;
  } cases[] = {
      {Stored({"새싹로", "12", "가로등"}), {"새싹로", "12"}, "112, 119 신고시 내위치는\n새싹로 12\n가로등 입니다."},
      {Stored({"새싹로"}), {"새싹로", ""}, "112, 119 신고시 내위치는\n새싹로 \n 입니다."},  // missing lines are empty
      {R"({"ClassMission":{"classMissionId":3}})", {"", ""}, "112, 119 신고시 내위치는\n \n 입니다."},
      {"not json", {"", ""}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    ThingRoadSignModel* sign = Sign<ThingRoadSignModel>(c.stored);
    EXPECT_EQ(Drawn(*sign), c.drawn);
    EXPECT_EQ(sign->_bottomText->text(), c.bottom);
  }
}

TEST_F(RoadSignModelTest, TheClassMissionRecordReadsAndWritesBesideTheLines) {
  RoadSignJsonData data;
  // One known key is enough for a successful read, and the unknown key "other" is passed over.
  ASSERT_TRUE(RoadSignJsonData::FromJson(R"({"ClassMission":{"classMissionId":3},"other":1})", data));
  EXPECT_FALSE(data.texts.has_value());
  ASSERT_TRUE(data.classMissionData.has_value());
  EXPECT_EQ(data.classMissionData->classMissionId, 3);
  data.texts = std::vector<std::string>{"새싹로"};
  EXPECT_EQ(RoadSignJsonData::ToJson(data), R"({"RoadSign":["새싹로"],"ClassMission":{"classMissionId":3}})");
  // Without a mission the key is still written, as null.
  EXPECT_EQ(RoadSignJsonData::ToJson({data.texts, {}}), R"({"RoadSign":["새싹로"],"ClassMission":null})");
  for (const char* unread : {"", "[1]", R"({"other":1})"}) EXPECT_FALSE(RoadSignJsonData::FromJson(unread, data)) << unread;
}

}  // namespace
}  // namespace Plimora
