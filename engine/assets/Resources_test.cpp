#include "engine/assets/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/assets/DataAssetTypes.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioCodec.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/core/TestEngine.h"
#include "engine/render/Sprite.h"
#include "engine/store/TestTempFolder.h"
#include "engine/audio/AudioSource.h"

namespace Engine {
namespace {

struct Greeting : DataAsset {
  std::string text;
  int times = 0;
};
PLIMORA_JSON_RECORD(Greeting, text, times)

class Marker : public Behaviour {
 public:
  Marker() = default;
  Marker(const Marker&) = default;
};

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    fs::create_directories(folder.path() / "Sprites");
    fs::create_directories(folder.path() / "Sound");
    Texture2D icon(3, 2);
    icon.SetPixel(0, 0, Color::red());
    const auto png = icon.EncodeToPNG();
    TestTempFolder::Write(folder.path() / "Sprites/Icon.png", std::string(png.begin(), png.end()));
    auto clip = AudioClip::Create("c", 800, 1, 8000);
    const auto wav = *AudioCodec::Encode(*clip, AudioFileFormat::Wav);
    TestTempFolder::Write(folder.path() / "Sound/Click.wav", std::string(wav.begin(), wav.end()));
    TestTempFolder::Write(folder.path() / "Scenes.txt", "MiboTown\nMiboHome\n");
    TestTempFolder::Write(folder.path() / "Hello.asset", R"({"type": "Greeting", "value": {"text": "안녕", "times": 2}})");
    TestTempFolder::Write(folder.path() / "Broken.png", "not an image");
    Resources::AddFolder(folder.path());
    DataAssetTypes::Register<Greeting>("Greeting");
  }
  TestEngine engine;
  TestTempFolder folder;
};

TEST_F(ResourcesTest, FolderFilesLoadAsTheirTypes) {
  auto texture = Resources::Load<Texture2D>("Sprites/Icon");
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width(), 3);
  EXPECT_EQ(texture->GetPixel(0, 0), Color::red());
  EXPECT_EQ(texture->name(), "Icon");
  auto sprite = Resources::Load<Sprite>("Sprites/Icon");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->texture(), texture) << "one texture, cached";
  EXPECT_EQ(sprite->rect(), Rect(0, 0, 3, 2));
  EXPECT_EQ(sprite->pivot(), Vector2(1.5f, 1));

  auto clip = Resources::Load<AudioClip>("sound/click");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->samples(), 800);
  EXPECT_EQ(Resources::Load<TextAsset>("Scenes")->text(), "MiboTown\nMiboHome\n");
  auto hello = Resources::Load<Greeting>("Hello");
  ASSERT_NE(hello, nullptr);
  EXPECT_EQ(hello->text, "안녕");
  EXPECT_EQ(hello->times, 2);
  EXPECT_EQ(hello->name(), "Hello");
}

TEST_F(ResourcesTest, MissesWrongTypesAndBadFilesGiveNull) {
  EXPECT_EQ(Resources::Load<Texture2D>("Sprites/Nothing"), nullptr);
  EXPECT_EQ(Resources::Load("Sprites/Nothing"), nullptr);
  EXPECT_EQ(Resources::Load<AudioClip>("Sprites/Icon"), nullptr);
  EXPECT_EQ(Resources::Load<GameObject>("Sprites/Icon"), nullptr);
  EXPECT_EQ(Resources::Load<Texture2D>("../outside"), nullptr);
  LogCapture log;
  EXPECT_EQ(Resources::Load<Texture2D>("Broken"), nullptr);
  EXPECT_TRUE(log.Contains(LogType::Error, "Broken.png"));
}

TEST_F(ResourcesTest, RegisteredAssetsAreBuiltOnceAndExtensionsAreIgnored) {
  int made = 0;
  Resources::RegisterAsset("_Local/Sound/AudioMixer", [&made]() -> std::shared_ptr<Object> {
    ++made;
    return AudioMixer::Create({"Main", {"Master"}, {}});
  });
  auto mixer = Resources::Load<AudioMixer>("_Local/Sound/AudioMixer.mixer");
  ASSERT_NE(mixer, nullptr);
  EXPECT_EQ(Resources::Load<AudioMixer>("_LOCAL/sound/audiomixer"), mixer);
  EXPECT_EQ(made, 1);
  EXPECT_EQ(Resources::Load("_Local/Sound/AudioMixer"), mixer.get());
  EXPECT_EQ(Resources::Load<Texture2D>("Sprites/Icon.png")->width(), 3);
}

TEST_F(ResourcesTest, BlueprintsAndTheirComponentsLoadByPath) {
  Resources::RegisterBlueprint("_Local/Sound/SoundObject", [](GameObject& root) { root.AddComponent<Marker>(); });
  GameObject* blueprint = Resources::Load<GameObject>("_Local/Sound/SoundObject");
  ASSERT_NE(blueprint, nullptr);
  EXPECT_EQ(Resources::Load<Marker>("_Local/Sound/SoundObject.blueprint"), blueprint->GetComponent<Marker>());
  EXPECT_EQ(Resources::Load<AudioSource>("_Local/Sound/SoundObject"), nullptr);
  EXPECT_EQ(Resources::Load<Texture2D>("_Local/Sound/SoundObject"), nullptr);
}

TEST_F(ResourcesTest, UnusedAssetsAreForgottenAndLoadedAgain) {
  std::weak_ptr<Texture2D> first = Resources::Load<Texture2D>("Sprites/Icon");
  auto heldClip = Resources::Load<AudioClip>("Sound/Click");
  EXPECT_FALSE(first.expired()) << "the cache holds it";
  EXPECT_EQ(Resources::UnloadUnusedAssets(), 1);
  EXPECT_TRUE(first.expired());
  EXPECT_EQ(Resources::Load<AudioClip>("Sound/Click"), heldClip);
  EXPECT_NE(Resources::Load<Texture2D>("Sprites/Icon"), nullptr);
}

TEST_F(ResourcesTest, AControllerInAFolderPlaysTheFoldersOwnClips) {
  namespace fs = std::filesystem;
  TestTempFolder anims;
  fs::create_directories(anims.path() / "GlimmetAnimations");
  TestTempFolder::Write(anims.path() / "GlimmetAnimations/idle.anim", R"({"wrapMode": "Loop"})");
  TestTempFolder::Write(anims.path() / "GlimmetAnimations/Pose.controller",
                        R"({"layers": [{"name": "Base", "states": [{"name": "Idle", "motion": "GlimmetAnimations/idle.anim"}]}]})");
  TestTempFolder::Write(anims.path() / "GlimmetAnimations/Loop.controller", R"({"layers": [{"name": "Base", "states": [
    {"name": "Self", "motion": "GlimmetAnimations/Loop"}]}]})");
  Resources::AddFolder(anims.path());
  auto pose = Resources::Load<RuntimeAnimatorController>("GlimmetAnimations/Pose.controller");
  ASSERT_NE(pose, nullptr);
  EXPECT_EQ(pose->animationClips().at(0), Resources::Load<AnimationClip>("GlimmetAnimations/idle"));
  LogCapture log;
  EXPECT_EQ(Resources::Load<RuntimeAnimatorController>("GlimmetAnimations/Loop"), nullptr);
  EXPECT_TRUE(log.Contains(LogType::Error, "names itself")) << "a controller that is its own clip ends";
}

}  // namespace
}  // namespace Engine
