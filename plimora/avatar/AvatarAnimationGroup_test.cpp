/*
 * Checks that a JSON list of emotes loads into entries of the right type. The fixture writes the
 * list to a temporary folder, adds that folder to the resource system and loads the group by its
 * path, while the one existing mission comes from memory. The test then walks the loaded entries
 * beside a table of expected values.
 */
#include "plimora/avatar/AvatarAnimationGroup.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/Resources.h"
#include "engine/core/TestEngine.h"
#include "engine/store/TestTempFolder.h"
#include "plimora/games/Mission.h"

namespace Plimora {
namespace {

class AvatarAnimationGroupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AvatarAnimationGroup::Register();
    // The lambda hands out the fixture's own object, so the test can compare missions by pointer.
    Engine::Resources::RegisterAsset("DataAssets/Missions/Clap", [this] { return clap; });
  }
  // The data file as the app's content carries it, loaded through the resource folders.
  std::shared_ptr<AvatarAnimationGroup> Load(const std::string& value) {
    std::filesystem::create_directories(folder.path() / "DataAssets");
    Engine::TestTempFolder::Write(folder.path() / "DataAssets" / "Emotes.asset",
                                  R"({"type": "AvatarAnimationGroup", "value": )" + value + "}");
    Engine::Resources::AddFolder(folder.path());
    return Engine::Resources::Load<AvatarAnimationGroup>("DataAssets/Emotes");
  }

  Engine::TestEngine engine;
  Engine::TestTempFolder folder;
  std::shared_ptr<Mission> clap = std::make_shared<Mission>();
};

TEST_F(AvatarAnimationGroupTest, EntriesNamingAMissionAreMissionEmotesPointingAtThatMission) {
  auto group = Load(R"({"Animations": [{"Name": "Wave", "Id": 1},
                                       {"Name": "Clap", "Id": 2, "mission": "DataAssets/Missions/Clap"},
                                       {"Name": "Bow", "Id": 3, "mission": "DataAssets/Missions/Gone"}]})");
  ASSERT_NE(group, nullptr);
  struct Case {
    const char* name;
    std::int32_t id;
    bool missionEmote;
    Mission* mission;
  };
  // Bow names a mission that was not registered: it still becomes a MissionAvatarAnimation, but
  // with a null mission, which tells it apart from Wave, an entry without the key.
  const Case cases[] = {{"Wave", 1, false, nullptr}, {"Clap", 2, true, clap.get()}, {"Bow", 3, true, nullptr}};
  // The loop indexes the group by the table's positions, so a size mismatch has to stop the test
  // here.
  ASSERT_EQ(group->Animations.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.name);
    const AvatarAnimation& entry = *group->Animations[i];
    EXPECT_EQ(entry.Name, c.name);
    EXPECT_EQ(entry.Id, c.id);
    auto* missionEmote = dynamic_cast<const MissionAvatarAnimation*>(&entry);
    ASSERT_EQ(missionEmote != nullptr, c.missionEmote);
    if (missionEmote) {
      EXPECT_EQ(missionEmote->mission.get(), c.mission);
    }
  }
}

}  // namespace
}  // namespace Plimora
