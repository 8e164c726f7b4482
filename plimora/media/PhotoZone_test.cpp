/*
 * Plays whole photos through the booth panel with two session runners in one scene, the app's and
 * a peer's. The fixture spawns avatars on the peer and hands back the app's copies of them, and
 * its picture helpers compare what the photo camera draws with and without an avatar. One test
 * follows a photo to its saved file while an avatar leaves on the way; the other starts without a
 * stage, then with one, and cancels. A stage has to exist before a photo can start, since the zone
 * finds it by name.
 */
#include "plimora/media/PhotoZone.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/assets/Blueprints.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/platform/Gallery.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIDriver.h"
#include "plimora/avatar/Avatar.h"
#include "plimora/media/ScreenRecorder.h"
#include "plimora/media/StudioMiboMIRTTivraUI.h"
#include "plimora/session/SessionAvatarController.h"
#include "plimora/session/SessionObjectsTesting.h"
#include "plimora/ui/PanelBlueprints.h"
#include "plimora/ui/ScreenUIManager.h"
#include "plimora/world/StudioBlueprints.h"

namespace Plimora {
namespace {

using namespace std::chrono_literals;

// Counts inactive children too, and holds for an avatar without renderers.
bool AllOnLayer(const Engine::GameObject* avatar, int layer) {
  for (const Engine::Renderer* renderer : avatar->GetComponentsInChildren<Engine::Renderer>(true))
    if (renderer->gameObject()->layer() != layer) return false;
  return true;
}

// Colour buckets of a picture, a few per row.
std::set<std::uint32_t> PhotoZoneColours(const Engine::Texture2D& picture) {
  std::set<std::uint32_t> colours;
  // Looks at every seventh pixel both ways: a picture of 240 by 160 gives 35 by 23 samples.
  for (int y = 0; y < picture.height(); y += 7)
    for (int x = 0; x < picture.width(); x += 7) {
      const Engine::Color c = picture.GetPixel(x, y);
      // Each channel is cut to eighths and packed into four bits, where even a full 1.0, which
      // gives 8, still fits: white becomes 0x888 and black 0. Small shading differences mostly
      // fall into one bucket.
      colours.insert(static_cast<std::uint32_t>(c.r * 8) << 8 | static_cast<std::uint32_t>(c.g * 8) << 4 |
                     static_cast<std::uint32_t>(c.b * 8));
    }
  return colours;
}

// The app's player in the studio's booth panel with two other phones' avatars around the stage:
// one stays, one leaves during the countdown, and a third shows nothing at all.
class PhotoZoneTest : public Testing::SessionObjectsTest {
 protected:
  void SetUp() override {
    UI::PanelBlueprints::Register();  // the booth panel among the shipped templates
    SessionObjectsTest::SetUp();
    Engine::Screen::SetResolution(240, 160);
    StudioBlueprints::Register();
    SignInWith(AvatarSave{});
    app = JoinApp();
    peer = JoinPeer(kPeer);
    own = OnlyOn<SessionAvatarController>(app);
    ASSERT_NE(own, nullptr);
  }
  void MakeStage() {
    // The name matters: BindStage finds the stage by it, not by its blueprint.
    Engine::Instantiate(Engine::Blueprints::Get(PhotoZone::kStageBlueprint))->SetName(PhotoZone::kStageName);
  }
  // Another phone's avatar as this phone sees it, standing at the spot; the phone's own object stands
  // for that phone's screen and is not drawn here.
  SessionAvatarController* Other(Engine::Vector3 at) {
    auto* original = Spawn<SessionAvatarController>(peer, Avatar::kBlueprint);
    EXPECT_NE(original, nullptr);
    original->transform()->SetPosition(at);
    // Both runners share one scene, so the original would be drawn at the same spot as its copy
    // and show up in the photo.
    for (Engine::Renderer* renderer : original->GetComponentsInChildren<Engine::Renderer>(true))
      renderer->SetEnabled(false);
    SessionAvatarController* copy = CopyOn(app, original);
    EXPECT_NE(copy, nullptr);
    // The position reaches the copy through the session, so it takes some ticks to arrive.
    EXPECT_TRUE(TickUntil([&] { return Engine::Vector3::Distance(copy->transform()->position(), at) < 0.01f; }));
    // Kept in the order of the calls, so a test can despawn the n-th avatar by its index.
    originals.push_back(original);
    return copy;
  }
  PhotoZone* Zone() {
    auto* panel = UI::PlimoraUIManager::Instance().RequestGetUI<StudioMiboMIRTTivraUI>(true);
    EXPECT_NE(panel, nullptr);
    return panel ? panel->photoZone.get() : nullptr;
  }
  // What the photo camera draws now, every layer it renders.
  std::shared_ptr<Engine::Texture2D> Render(Engine::Camera* camera) {
    auto target = std::make_shared<Engine::RenderTexture>(Engine::Screen::width(), Engine::Screen::height(), 24);
    camera->SetTargetTexture(target);
    camera->Render();
    camera->SetTargetTexture(nullptr);
    auto picture = std::make_shared<Engine::Texture2D>(target->width(), target->height(), Engine::TextureFormat::RGB24,
                                                       false);
    // ReadPixels copies from the active render texture, so the target has to be active before it
    // and is released after.
    Engine::RenderTexture::SetActive(target.get());
    picture->ReadPixels(Engine::Rect(0, 0, static_cast<float>(target->width()), static_cast<float>(target->height())),
                        0, 0);
    Engine::RenderTexture::SetActive(nullptr);
    picture->Apply();
    return picture;
  }
  // Pixels of the two pictures that differ, over a column at the screen point.
  static int Differences(const Engine::Texture2D& a, const Engine::Texture2D& b, Engine::Vector3 at) {
    // Covers a strip nine pixels wide, four to each side of at.x, over the full height; the
    // point's own height is not used.
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
      for (int x = static_cast<int>(at.x) - 4; x <= static_cast<int>(at.x) + 4; ++x) {
        // A strip near the border is cut off at the picture's edge.
        if (x < 0 || x >= a.width()) continue;
        const Engine::Color p = a.GetPixel(x, y), q = b.GetPixel(x, y);
        // The threshold is on the sum of the three channels: 0.03 on each makes 0.09 and is
        // ignored, 0.04 on each makes 0.12 and counts.
        count += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 0.1f ? 1 : 0;
      }
    return count;
  }

  static constexpr std::int32_t kPeer = 7201;
  Engine::NetworkRunner* app = nullptr;
  Engine::NetworkRunner* peer = nullptr;
  SessionAvatarController* own = nullptr;
  std::vector<SessionAvatarController*> originals;
};

TEST_F(PhotoZoneTest, ThePhotoLeavesTheOthersOutAndEveryoneComesBackAfterTheSave) {
  MakeStage();
  SessionAvatarController* stays = Other({0.8f, 0, 0.2f});
  SessionAvatarController* leaves = Other({-0.8f, 0, 0.2f});
  SessionAvatarController* unseen = Other({0, 0, 1});
  // With no renderer enabled the zone finds nothing to hide on this avatar and leaves its layer
  // alone.
  for (Engine::Renderer* renderer : unseen->GetComponentsInChildren<Engine::Renderer>(true)) renderer->SetEnabled(false);
  // A fixed local time makes the saved file's name predictable, with single digits padded to two.
  Engine::WallClock::TEST_SetLocal({2026, 3, 7, 9, 5, 2}, std::chrono::hours(9));
  PhotoZone* zone = Zone();
  ASSERT_NE(zone, nullptr);
  ScreenRecorder* recorder = Client::Instance()->Recorder();
  auto* overlay = UI::PlimoraUIManager::Instance().RequestGetUI<UI::ScreenUIManager>(true);
  ASSERT_NE(overlay, nullptr);

  const double started = Engine::Time::time();
  UI::PlimoraUIManager::Instance().RequestGetUI<StudioMiboMIRTTivraUI>(true)->ShowPhotoZone();
  // The start does its moving and hiding before it returns, so these checks need no tick in
  // between.
  EXPECT_TRUE(AllOnLayer(stays->gameObject(), 19));
  EXPECT_TRUE(AllOnLayer(leaves->gameObject(), 19));
  EXPECT_TRUE(AllOnLayer(unseen->gameObject(), 0)) << "nothing of it is drawn, so it is left alone";
  EXPECT_TRUE(AllOnLayer(own->gameObject(), 0)) << "the own avatar is in the photo";
  EXPECT_FALSE(overlay->gameObject()->activeSelf());
  EXPECT_FALSE(recorder->_recordButton->activeInHierarchy());
  EXPECT_LT(Engine::Vector3::Distance(Client::Instance()->Player()->transform()->position(), Engine::Vector3::zero()),
            0.05f)
      << "on the spot";

  // This is the original behind "leaves", the second one spawned. Its copy goes during the
  // countdown, so the zone is left with references to destroyed renderers that the restore must
  // skip to reach the others.
  peer->Despawn(originals[1]->Object());
  ASSERT_TRUE(TickUntil([&] { return zone->confirmPopup->activeSelf(); }, 30s));
  // Three seconds of pictures and a half make 3.5, and 0.05 is slack for the tick length. Only a
  // lower bound is checked.
  EXPECT_GE(Engine::Time::time() - started, 3.5 - 0.05) << "three countdown pictures, then half a second";
  ASSERT_NE(zone->Photo(), nullptr);
  EXPECT_GE(PhotoZoneColours(*zone->Photo()).size(), 3u) << "the stage and the player, not one flat colour";
  // The same camera with the stayer back on the default layer draws it where the photo does not.
  const Engine::Vector3 where = zone->photoCam->WorldToScreenPoint(stays->transform()->position() + Engine::Vector3(0, 0.8f, 0));
  // Drawn while the stayer is still on layer 19, so it should match the photo in that strip.
  const std::shared_ptr<Engine::Texture2D> without = Render(zone->photoCam.get());
  for (Engine::Renderer* renderer : stays->GetComponentsInChildren<Engine::Renderer>(true))
    renderer->gameObject()->SetLayer(0);
  const std::shared_ptr<Engine::Texture2D> with = Render(zone->photoCam.get());
  EXPECT_EQ(Differences(*zone->Photo(), *without, where), 0) << "the photo is what the camera draws without it";
  // Guards the check before it: an avatar standing outside the view would also give 0 differences
  // there.
  EXPECT_GT(Differences(*without, *with, where), 10) << "the stayer stands in the picture's view";
  // Undoes the test's own change, so that the later check for layer 0 proves the zone's restore
  // and not the loop above.
  for (Engine::Renderer* renderer : stays->GetComponentsInChildren<Engine::Renderer>(true))
    renderer->gameObject()->SetLayer(19);

  ASSERT_TRUE(Engine::UIDriver::Click(zone->confirmButton->gameObject()));
  EXPECT_FALSE(zone->confirmPopup->activeSelf());
  EXPECT_TRUE(AllOnLayer(stays->gameObject(), 0)) << "the avatar that left did not keep the others out";
  EXPECT_TRUE(overlay->gameObject()->activeSelf());
  EXPECT_TRUE(recorder->_recordButton->activeInHierarchy());
  EXPECT_FALSE(zone->photoCam->gameObject()->activeSelf());
  EXPECT_TRUE(zone->photoDoneUI->gameObject()->activeSelf());
  const std::filesystem::path saved = Engine::Gallery::AlbumPath("Plimora") / "PhotoZone_2026-03-07-09-05-02.png";
  EXPECT_TRUE(std::filesystem::exists(saved));
  // The zone waits five seconds after the save before it switches itself off.
  ASSERT_TRUE(TickUntil([&] { return !zone->gameObject()->activeSelf(); }, 30s)) << "the zone closes after a while";
  // The fixed time would otherwise carry over to later tests.
  Engine::WallClock::Reset();
}

TEST_F(PhotoZoneTest, WithoutItsStageNothingMovesAndACancelSavesNothing) {
  SessionAvatarController* other = Other({0.8f, 0, 0.2f});
  PhotoZone* zone = Zone();
  ASSERT_NE(zone, nullptr);
  {
    // Captures only the failed start; the scope closes before the one that should succeed.
    Engine::LogCapture log;
    zone->OnPhoto();
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, PhotoZone::kMissingSetup));
  }
  EXPECT_TRUE(AllOnLayer(other->gameObject(), 0)) << "checked before anyone was moved";
  // The failed start returned before the line that turns the zone on.
  EXPECT_FALSE(zone->gameObject()->activeSelf());

  // The same zone works once the stage is there, because each OnPhoto tries to bind again.
  MakeStage();
  zone->OnPhoto();
  EXPECT_TRUE(AllOnLayer(other->gameObject(), 19));
  ASSERT_TRUE(TickUntil([&] { return zone->confirmPopup->activeSelf(); }, 30s));
  ASSERT_TRUE(Engine::UIDriver::Click(zone->cancelButton->gameObject()));
  EXPECT_TRUE(AllOnLayer(other->gameObject(), 0));
  std::error_code error;
  // After a cancel there may be no album folder at all. For a missing folder is_empty returns
  // false and sets the error, so the right side of the || accepts that case too.
  EXPECT_TRUE(std::filesystem::is_empty(Engine::Gallery::AlbumPath("Plimora"), error) || error);
  EXPECT_FALSE(zone->photoDoneUI->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Plimora
