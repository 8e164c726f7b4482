// The shorts avatar area: far from the world and from the photo stage so that its camera sees only
// the area; the background sheet (with its looping video player) behind the avatar, the foreground
// sheet just in front of it, and the handle in front of both, resting at the avatar's waist.
#include <memory>

#include "engine/assets/Blueprints.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "plimora/media/AvatarStageBlueprint.h"
#include "plimora/media/TivraShortsAvatarController.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

constexpr Engine::Vector3 kAreaOrigin{0, -1000, 0};

std::shared_ptr<Engine::Texture2D> Plain(Engine::Color color) {
  auto texture = std::make_shared<Engine::Texture2D>(4, 4, Engine::TextureFormat::RGBA32, false);
  texture->SetPixels(std::vector<Engine::Color>(16, color));
  texture->Apply();
  return texture;
}

}  // namespace

void TivraShortsAvatarController::RegisterBlueprint() {
  if (!Engine::Blueprints::IsRegistered(kBlueprint)) Engine::Blueprints::Register(kBlueprint, &BuildTemplate);
}

void TivraShortsAvatarController::BuildTemplate(Engine::GameObject& root) {
  root.transform()->SetPosition(kAreaOrigin);
  auto* area = root.AddComponent<TivraShortsAvatarController>();
  area->renderTextureCamera = AvatarStageBlueprint::BuildCamera(root, Engine::Color(0.96f, 0.96f, 0.97f, 1));
  Engine::GameObject* background = AvatarStageBlueprint::BuildSheet(root, "Background", 1.5f);
  area->backgroundImage = background->AddComponent<Engine::RawImage>();
  auto* video = background->AddComponent<Engine::VideoPlayer>();
  video->SetPlayOnAwake(false);
  video->SetLooping(true);
  area->videoPlayer = video;
  area->defaultImage = Plain(Engine::Color(0.93f, 0.94f, 0.96f, 1));
  area->loadingImage = Plain(Engine::Color(0.55f, 0.58f, 0.62f, 1));
  Engine::GameObject* front = AvatarStageBlueprint::BuildSheet(root, "Foreground", -0.3f);
  area->frontImage = UI::UIBuild::Fill(*front, Engine::Color::white());
  area->handleObject = AvatarStageBlueprint::BuildHandle(root, area->buttons, {0, 0.9f, -0.6f}, kHandleRest);
}

}  // namespace Plimora
