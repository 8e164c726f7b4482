// TivraShortsPanelTesting: the booth's shorts panel as shipped, opened from the booth on a 270 x 480
// screen with its preview made 181 x 321 pixels, and two served templates: a video scene (a 24-picture
// performer's clip with a tone, its lip file, a motion bundle of two controllers, a background and a
// foreground) and a picture scene. Tests only.
#pragma once

#include <array>
#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/BundleFile.h"
#include "engine/platform/Gallery.h"
#include "engine/ui/RectTransform.h"
#include "engine/video/VideoTesting.h"
#include "plimora/media/StudioMiboMIRTTivraUI.h"
#include "plimora/media/TivraShortsBlueprints.h"
#include "plimora/media/TivraShortsMainUI.h"
#include "plimora/media/TivraShortsTesting.h"
#include "plimora/media/TivraShortsUI.h"
#include "plimora/ui/BundleTesting.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/world/StudioBlueprints.h"

namespace Plimora::Testing {

// SetUp ends with the panel open, the avatar present and the preview resized, but with no scene
// started. Tests then call Start(0) for the video scene or Start(1) for the picture scene, in the
// order the templates are scripted.
class TivraShortsPanelTest : public TivraShortsTest {
 protected:
  // A whole scene build (fetches, bundle, video decode) on a loaded machine; the waits end on their event.
  static constexpr std::chrono::seconds kBudget{90};
  using Code = Network::GlimmetTemplateTypeCode;
  // One pass is 24 / 30 = 0.8 s, which the tests' time windows and the lip file's timestamps rely
  // on.
  static constexpr Engine::VideoTesting::Clip kClip{.frames = 24, .fps = 30, .width = 64, .height = 48};
  static constexpr float kMotionSeconds = 0.2f;
  static constexpr float kLipX = 0.25f;

  void SetUp() override {
    UI::PanelBlueprints::Register();
    TivraShortsTest::SetUp();
    StudioBlueprints::Register();
    TivraShortsBlueprints::Register();
    UI::Testing::LoadDefaultBundle(DefaultBundle());
    LoadSceneWithPopups();
    Engine::Screen::SetResolution(270, 480);
    engine.Frames(1);
    // The served folder and the engine come from the base SetUp, so the files can be made only
    // after it; they are in place before the templates that point to them are scripted.
    ServeFiles();
    ScriptTemplates(Json::array({VideoScene(), PictureScene()}));
    Await(AvatarManager::Instance()->WaitForInitialized());
    booth = UI::PlimoraUIManager::Instance().RequestGetUI<StudioMiboMIRTTivraUI>(true);
    ASSERT_NE(booth, nullptr);
    panel = booth->TivraShortsUI();
    ASSERT_NE(panel, nullptr);
    main = panel->mainUI.get();
    booth->ShowTivraShortsUI();
    ASSERT_TRUE(TickUntil([&] { return panel->gameObject()->activeInHierarchy() && Data().GetAvatar(); }));
    engine.Frames(1);
    std::array<Engine::Vector3, 4> corners;
    Preview()->GetWorldCorners(corners);
    // World units for one unit of the rect. The wanted size is divided by it because the size
    // delta is set in rect units: at a scale of 0.5, 181.5 becomes 363.
    const float scale = (corners[2].x - corners[0].x) / Preview()->rect().width;
    // The extra half keeps the size at 181 x 321 whole pixels even if the division comes out
    // slightly low. Both numbers are odd on purpose for the tests, which check that a recording is
    // cut to even sides and a saved picture is not.
    Preview()->SetSizeDelta({181.5f / scale, 321.5f / scale});
    engine.Frames(1);
  }

  Engine::RectTransform* Preview() const { return main->GetComponent<Engine::RectTransform>(); }
  // The scene at that list position, built until the performer's layer shows.
  void Start(int position) {
    auto chosen = Data().GetTemplate(position);
    ASSERT_TRUE(chosen);
    main->StartScene(*chosen);
    // LoadAnimation switches this button on as its last step, when the performer's file may still
    // be on its way, so a video scene also waits for playback.
    ASSERT_TRUE(engine.FramesUntilInRealTime([&] { return panel->editButton->interactable(); }, kBudget));
    if (chosen->OriginalTypeCode() == Code::Video) {
      ASSERT_TRUE(engine.FramesUntilInRealTime([&] { return main->isPlay && main->videoPlayer->isPlaying(); }, kBudget));
    }
  }
  static std::vector<std::filesystem::path> Album() {
    std::vector<std::filesystem::path> files;
    const auto album = Engine::Gallery::AlbumPath(TivraShortsMainUI::kAlbum);
    // The folder may not exist before the first save, and directory_iterator would throw on it;
    // the result is then an empty list.
    if (std::filesystem::exists(album))
      for (const auto& entry : std::filesystem::directory_iterator(album)) files.push_back(entry.path());
    return files;
  }
  // The clip's picture that a colour shows, or -1.
  static int PictureOf(Engine::Color32 colour) {
    // Goes up from picture 0 and returns the first colour within the tolerance of 20, so the
    // lowest index wins if two are near.
    for (int i = 0; i < kClip.frames; ++i)
      if (Engine::VideoTesting::Near(colour, Engine::VideoTesting::ColourOf(i), 20)) return i;
    return -1;
  }
  // Colour buckets over rows [fromY, toY) of RGBA rows, bottom row first.
  static std::set<std::uint32_t> Colours(const std::uint8_t* rgba, int width, int fromY, int toY) {
    std::set<std::uint32_t> colours;
    for (int y = fromY; y < toY; y += 3)
      for (int x = 0; x < width; x += 3) {
        const std::uint8_t* p = rgba + (std::size_t(y) * width + x) * 4;
        // Each channel is cut to 3 bits and the three are packed into 9: (128, 64, 255) gives 4, 2
        // and 7, so 256 + 16 + 7 = 279. Small shade differences mostly fall into one bucket, and
        // alpha is ignored.
        colours.insert(std::uint32_t(p[0] / 32) << 6 | std::uint32_t(p[1] / 32) << 3 | std::uint32_t(p[2] / 32));
      }
    return colours;
  }

  // Set in SetUp and not owned here.
  StudioMiboMIRTTivraUI* booth = nullptr;
  TivraShortsUI* panel = nullptr;
  TivraShortsMainUI* main = nullptr;

 private:
  // The shipped default bundle with the first emotion's clip, which the bundle tool makes from its
  // pose table when it builds the bundle.
  static Engine::BundleFile::Contents DefaultBundle() {
    Engine::BundleFile::Contents contents = UI::Testing::ShippedDefaultBundleContents();
    const std::string clip = R"({"frameRate": 30, "curves": [{"path": "Armature/Root/Hips", "type": "Transform",
        "property": "localRotation.z", "keys": [[0, 0], [1, 0.3]]}]})";
    contents.assets.push_back(
        {"assets/plimoraresources/default/bundle/glimmetanimations/happy_01.anim", Engine::AssetKind::Animation, Engine::Bytes(clip.begin(), clip.end())});
    return contents;
  }
  void ServeFiles() {
    ASSERT_FALSE(Engine::VideoTesting::Record(engine, served.path() / "performer.mp4", kClip).empty());
    WritePicture("thumb.png", Engine::Color(0.5f, 0.5f, 0.9f, 1));
    WritePicture("bg.png", Engine::Color(0.2f, 0.7f, 0.3f, 1));
    // Fully transparent, so the foreground layer does not cover the avatar that the pixel
    // comparisons look for.
    WritePicture("fg.png", Engine::Color(1, 1, 1, 0));
    WritePicture("original.png", Engine::Color(0.9f, 0.2f, 0.6f, 1));
    Engine::TestTempFolder::Write(served.path() / "lip.json", LipFile());
    Engine::BundleFile::Contents contents;
    contents.bundle = "motion";
    auto text = [](const std::string& s) { return Engine::Bytes(s.begin(), s.end()); };
    // The time of the last key sets the clip's length, so clip(5) and clip(kMotionSeconds) differ
    // only there.
    const auto clip = [&](float seconds) {
      return text(R"({"frameRate": 30, "curves": [{"path": "Armature/Root/Hips", "type": "Transform",
          "property": "localRotation.z", "keys": [[0, 0], [)" + std::to_string(seconds) + ", 0.2]]}]}");
    };
    const auto controller = [&](const char* motion) {
      return text(std::string(R"({"parameters": [], "layers": [{"name": "Base Layer", "states": [{"name": "Move", "motion": ")") +
                  motion + "\"}]}]}");
    };
    // The order matters: LoadAnimation keeps the last controller in the list, which must be the
    // one with the short clip. Were a.controller last, the scene would wait 5 s and the length
    // check would fail.
    contents.assets = {{"a.controller", Engine::AssetKind::Controller, controller("long.anim")},
                       {"long.anim", Engine::AssetKind::Animation, clip(5)},
                       {"short.anim", Engine::AssetKind::Animation, clip(kMotionSeconds)},
                       {"b.controller", Engine::AssetKind::Controller, controller("short.anim")}};
    const Engine::Bytes bytes = Engine::BundleFile::Write(contents);
    Engine::TestTempFolder::Write(served.path() / "motion.bundle", std::string(bytes.begin(), bytes.end()));
  }
  static std::string LipFile() {
    std::string frames;
    // One frame for each picture of the clip: the first has time 1 / 30 and weight 4, the last
    // time 24 / 30 = 0.8 and weight 96.
    for (int i = 1; i <= 24; ++i)
      frames += (i > 1 ? "," : "") + std::string(R"({"timestamp": )") + std::to_string(i / 30.0) + R"(, "weights": [)" +
                std::to_string(i * 4) + "]}";
    return R"({"avatarPosition": {"x": )" + std::to_string(kLipX) +
           R"(, "y": 0, "z": 0}, "avatarRotation": {"x": 0, "y": 0, "z": 0}, "avatarScale": 1, "audioLipData": {"frames": [)" +
           frames + "]}}";
  }
  Json VideoScene() {
    Json t = Template(1, "thumb.png");
    t["glimmetTemplateFilePath"] = Url("lip.json");
    t["glimmetTemplateBgFilePath"] = Url("bg.png");
    t["glimmetTemplateBgTypeCode"] = 9401;
    t["glimmetTemplateFgFilePath"] = Url("fg.png");
    t["glimmetTemplateOriginalFilePath"] = Url("performer.mp4");
    t["glimmetTemplateOriginalTypeCode"] = 9402;
    t["glimmetTemplateAnimationAosFilePath"] = Url("motion.bundle");
    return t;
  }
  Json PictureScene() {
    // Starts from the video scene and changes only the number and the performer's file and type,
    // so the lip file, motion bundle and both layers are the same in the two scenes.
    Json t = VideoScene();
    t["glimmetTemplateSeqNo"] = 2;
    t["glimmetTemplateOriginalFilePath"] = Url("original.png");
    t["glimmetTemplateOriginalTypeCode"] = 9401;
    return t;
  }
};

}  // namespace Plimora::Testing
