/*
 * Renders a small stage with a two-coloured avatar through the real capture routine and follows
 * the picture into the upload the backend records. Stage() builds the scene, the fixture's
 * Capture() runs the routine on a Runner and ticks until it ends, and Colours() and Shows() reduce
 * the pixels to a set of colours to look for. Background, body and front panel have different flat
 * colours, so finding a colour tells that its object was in view. The second test takes the
 * camera's target away and expects no picture and a logged error.
 */
#include "plimora/avatar/AvatarOutfitCapture.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/assets/Blueprints.h"
#include "engine/core/Objects.h"
#include "engine/render/DrawingTest.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "plimora/avatar/Avatar.h"
#include "plimora/avatar/AvatarManager.h"
#include "plimora/avatar/AvatarRecordCopies.h"
#include "plimora/backend/NetworkManagerTesting.h"
#include "plimora/ui/DecorateAvatarPreviewPlace.h"

namespace Plimora {
namespace {

using Network::Reply;

// Side of the square render target in pixels, and so the size expected of both the captured
// picture and the decoded upload.
constexpr int kSide = 64;
// These three must differ in red, green or blue, because Shows() looks for exact values and
// ignores alpha.
const Engine::Color32 kBackground(20, 30, 40, 255);
const Engine::Color32 kBody(200, 40, 40, 255), kFront(40, 200, 40, 255);

// Runs the routine it is given.
class Runner : public Engine::Behaviour {};

// A block of one colour under the avatar's slot.
void Wear(Engine::Transform* slot, Engine::Color32 color, Engine::Vector3 position, Engine::Vector3 size) {
  // Position and size are in the slot's space, so the block follows the avatar when the capture
  // turns it.
  Engine::GameObject* block = Engine::Primitives::Create(Engine::PrimitiveType::Cube);
  block->transform()->SetParent(slot, false);
  block->transform()->SetLocalPosition(position);
  block->transform()->SetLocalScale(size);
  // Unlit drawing keeps the pixels at the given colour; shading would vary them and the exact
  // comparisons would fail.
  auto material = std::make_shared<Engine::Material>(Engine::Shader::Find("Unlit/Color"));
  material->SetColor("_Color", Engine::Color(color));
  block->GetComponent<Engine::MeshRenderer>()->SetSharedMaterial(material);
}

// The decorating stage with the client's avatar on it, dressed in a body and, on the side it faces
// (+z), a front panel; the capture camera looks at the stage from -z into a render texture.
UI::DecorateAvatarPreviewPlace* Stage() {
  // Registered first, because the avatar is looked up by its blueprint name below.
  Avatar::RegisterBlueprint();
  Engine::GameObject* stage = Engine::GameObject::Create("DecorateAvatarPreviewPlace");
  auto* place = stage->AddComponent<UI::DecorateAvatarPreviewPlace>();
  Engine::GameObject* avatar = Engine::Instantiate(Engine::Blueprints::Get(Avatar::kBlueprint), stage->transform());
  place->_productRoot = avatar->transform();
  Avatar* body = avatar->GetComponent<Avatar>();
  // The body is 0.4 deep, so its front face lies at z 0.2, and the panel on the next line spans z
  // 0.25 to 0.35, clear of it. Seen from -z, an unturned avatar hides the small panel behind the
  // wider body, so the panel's colour appears only once the avatar has been turned.
  Wear(body->_topRoot.get(), kBody, {0, 1, 0}, {0.8f, 1.2f, 0.4f});
  Wear(body->_topRoot.get(), kFront, {0, 1, 0.3f}, {0.4f, 0.4f, 0.1f});

  auto* camera = Engine::GameObject::Create("CaptureCamera", stage->transform())->AddComponent<Engine::Camera>();
  // Level with the centre of both blocks at y 1, so that the middle of the picture falls on the
  // panel.
  camera->transform()->SetPosition({0, 1, -4});
  camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(Engine::Color(kBackground));
  camera->SetTargetTexture(std::make_shared<Engine::RenderTexture>(kSide, kSide, 24));
  place->_avatarCaptureCamera = camera;
  // The camera starts switched off, the state the first test expects to find again after the
  // capture.
  place->DeactivateCaptureCamera();
  return place;
}

class AvatarOutfitCaptureTest : public Network::NetworkManagerTest {
 protected:
  // Runs one capture to its end and returns its picture, or null when none was handed over. It
  // waits for the end of the routine and not for a picture, since the second test's stage never
  // gives one.
  std::shared_ptr<Engine::Texture2D> Capture(UI::DecorateAvatarPreviewPlace* place) {
    std::shared_ptr<Engine::Texture2D> picture;
    bool ended = false;
    // The lambda captures nothing and takes its state as parameters, which live in the coroutine
    // frame; captures would die with the temporary lambda at the first suspension. Both references
    // point to locals of this function, so the routine has to be over before it returns.
    runner->StartCoroutine([](Engine::Ref<UI::DecorateAvatarPreviewPlace> stage,
                              std::shared_ptr<Engine::Texture2D>& out, bool& ended) -> Engine::Routine {
      Engine::Routine capture = AvatarOutfitCapture::Capture(stage, [&out](auto p) { out = std::move(p); });
      co_await capture;
      ended = true;
    }(place, picture, ended));
    EXPECT_TRUE(TickUntil([&] { return ended; }));
    return picture;
  }

  Runner* runner = Engine::GameObject::Create("Runner")->AddComponent<Runner>();
};

// Packs each pixel as 0xRRGGBB, so kBody (200, 40, 40) becomes 0xC82828. A set of size 1 means a
// flat picture.
std::set<std::uint32_t> Colours(const Engine::Texture2D& picture) {
  std::set<std::uint32_t> colours;
  for (const Engine::Color32& c : picture.GetPixels32()) colours.insert(std::uint32_t(c.r) << 16 | c.g << 8 | c.b);
  return colours;
}

bool Shows(const Engine::Texture2D& picture, Engine::Color32 colour) {
  // The same packing as in Colours(); if one changes without the other, nothing matches.
  const std::uint32_t key = std::uint32_t(colour.r) << 16 | colour.g << 8 | colour.b;
  return Colours(picture).count(key) > 0;
}

TEST_F(AvatarOutfitCaptureTest, TheCapturedOutfitReachesTheBackendAsAPictureOfTheAvatarFacingTheCamera) {
  PLIMORA_REQUIRE_GRAPHICS();
  backend.Script("Avatar/SetAvatar", Reply::Envelope(200, "ok"));
  backend.Script("Avatar/GetAvatar", Reply::Envelope(200, "ok", {{"userAvatarFilePath", ""}}));
  SignInAndSettle();
  UI::DecorateAvatarPreviewPlace* place = Stage();
  // An angle that is neither 0 nor the capture's 180, so a restored rotation cannot be confused
  // with one left at either.
  const Engine::Quaternion before = Engine::Quaternion::Euler(0, 30, 0);
  place->ProductRoot()->SetRotation(before);

  std::shared_ptr<Engine::Texture2D> picture = Capture(place);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width(), kSide);
  EXPECT_EQ(picture->format(), Engine::TextureFormat::RGBA32);
  EXPECT_EQ(picture->mipmapCount(), 1);
  EXPECT_FALSE(place->AvatarCaptureCamera()->gameObject()->activeSelf()) << "the camera is off again";
  EXPECT_LT(Engine::Quaternion::Angle(place->ProductRoot()->rotation(), before), 0.01f) << "its turn is restored";

  AvatarManager* manager = AvatarManager::Instance();
  // The manager's set is dereferenced below, so its initialization has to be over first.
  Engine::Task<> initialized = manager->WaitForInitialized();
  ASSERT_TRUE(TickUntil([&] { return initialized.IsCompleted(); }));
  AvatarSet set = *manager->AvatarSet();
  set.outfits = {MakeOutfitSave(picture, *set.current)};
  // Forgets the requests made so far, so the one found below can only come from this save.
  backend.ClearRecorded();
  manager->Save(set);
  SettleRequests();

  auto sent = backend.LastRequest("Avatar/SetAvatar");
  ASSERT_TRUE(sent);
  const Dev::FilePart* file = sent->File("set1ImageFile");
  ASSERT_NE(file, nullptr);
  // The 1 by 1 size does not matter: LoadImage() takes the size from the file, as the width check
  // below confirms.
  Engine::Texture2D received(1, 1);
  ASSERT_TRUE(received.LoadImage(std::span(reinterpret_cast<const std::uint8_t*>(file->bytes.data()), file->bytes.size())))
      << "the thumbnail decodes";
  // Decoding alone does not tell the file format, so the PNG signature is checked on the bytes
  // themselves.
  EXPECT_TRUE(file->bytes.starts_with("\x89PNG\r\n\x1a\n"));
  EXPECT_EQ(received.width(), kSide);
  EXPECT_GT(Colours(received).size(), 1u) << "not one flat colour";
  EXPECT_TRUE(Shows(received, kBackground));
  EXPECT_TRUE(Shows(received, kBody));
  EXPECT_TRUE(Shows(received, kFront)) << "the avatar is turned to show its front to the camera";
  // Pixel (32, 32) of 64 by 64, where the panel covers the body.
  EXPECT_EQ(Engine::Color32(received.GetPixel(kSide / 2, kSide / 2)), kFront) << "its front is in the middle";
}

TEST_F(AvatarOutfitCaptureTest, AStageWithoutATargetGivesNoPicture) {
  UI::DecorateAvatarPreviewPlace* place = Stage();
  // Only the target is taken away, so the camera itself is still there and the missing target
  // alone must stop the capture.
  place->AvatarCaptureCamera()->SetTargetTexture(nullptr);
  Engine::LogCapture log;
  EXPECT_FALSE(Capture(place));
  EXPECT_TRUE(log.Contains(Engine::LogType::Error, "no capture camera"));
}

}  // namespace
}  // namespace Plimora
