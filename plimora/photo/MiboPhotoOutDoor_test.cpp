/*
 * Enters and leaves a studio building in a loaded town and follows the background music through
 * both changes. The fixture registers the clips and builds the store by hand inside the load
 * callback. Walking in and out takes many frames, so the test steps the engine until the entered
 * store changes and only then reads the music.
 */
#include "plimora/photo/MiboPhotoOutDoor.h"

#include <gtest/gtest.h>

#include "plimora/core/ResourceManager.h"
#include "plimora/core/SoundManager.h"
#include "plimora/editing/EditableObject.h"
#include "plimora/world/MiboTownTesting.h"

namespace Plimora {
namespace {

// The studio building as the town places it, its music in the town bundle.
class MiboPhotoOutDoorTest : public Testing::MiboTownTest {
 protected:
  static void AddMusic(const char* path) {
    // The key and bundle come from the same path that playback uses, so a later request for that
    // path can find this clip.
    auto [key, bundle] = ResourceManager::GetKey(path, ".mp3");
    ResourceManager::TEST_AddBundleAsset(bundle, key, Engine::AudioClip::Create(path, 10000, 1, 1000));
  }
  MiboPhotoOutDoor* LoadTownWithStudio() {
    AddMusic(MiboPhotoOutDoor::kMusic);
    MiboPhotoOutDoor* door = nullptr;
    Load("MiboTown", [&] {
      Engine::GameObject* object = Engine::GameObject::Create("MiboPhotoOutDoor");
      // The object stays inactive until its position, placed id, spawn points and indoor root are
      // set, so the store is complete when it is activated.
      object->SetActive(false);
      object->transform()->SetPosition({-300, 0, 0});
      object->AddComponent<EditableObject>()->SetPlacedId(9);
      door = object->AddComponent<MiboPhotoOutDoor>();
      door->_outdoorSpawnPoint = Engine::GameObject::Create("Outdoor", object->transform())->transform();
      door->_indoorSpawnPoint = Engine::GameObject::Create("IndoorSpawn", object->transform())->transform();
      door->_indoorTransform = Engine::GameObject::Create("IndoorRoot")->transform();
      object->SetActive(true);
    });
    engine.Frames(1);
    return door;
  }
};

TEST_F(MiboPhotoOutDoorTest, WalkingInPlaysTheStudiosMusicAndWalkingOutBringsBackTheTowns) {
  constexpr const char* kTown = "Sound/BGM/BGM_MiboTown";
  MiboPhotoOutDoor* door = LoadTownWithStudio();
  AddMusic(kTown);
  // The town's music has to be playing before the player goes in; otherwise there would be nothing
  // for the exit to bring back.
  ASSERT_NE(SoundManager::Instance()->PlayBGM(kTown, SoundGroupKeys::BGM, 1, false, 0), nullptr);
  door->OnGoInsideStore();
  // Waits for the store to report itself as entered, for at most 300 frames; the music is checked
  // only after that.
  ASSERT_TRUE(engine.FramesUntil([&] { return MiboTownStore::CurrentEnteredStore() == door; }, 300));
  EXPECT_EQ(SoundManager::Instance()->GetBGMInfo().ClipPath, MiboPhotoOutDoor::kMusic);
  EXPECT_FLOAT_EQ(SoundManager::Instance()->GetBGMInfo().Volume, MiboPhotoOutDoor::kMusicVolume);
  door->GoToOutSideByForce(true);
  ASSERT_TRUE(engine.FramesUntil([&] { return MiboTownStore::CurrentEnteredStore() == nullptr; }, 300));
  // The studio's music fades out before the town's comes back.
  EXPECT_TRUE(engine.FramesUntil([&] { return SoundManager::Instance()->GetBGMInfo().ClipPath == kTown; }, 600));
}

}  // namespace
}  // namespace Plimora
