// The photo stage: far below the world so its camera sees only the stage; the camera looks along +z
// at the avatar, which faces it, with the background sheet behind and the handle in front of it.
#include "engine/assets/Blueprints.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Canvas.h"
#include "plimora/photo/MiboPhotoAvatarArea.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

constexpr Engine::Vector3 kStageOrigin{0, -500, 0};
constexpr int kStageTextureWidth = 360;
constexpr int kStageTextureHeight = 640;

Engine::Camera* BuildStageCamera(Engine::GameObject& root) {
  Engine::GameObject* object = Engine::GameObject::Create("RenderTextureCamera", root.transform());
  object->transform()->SetLocalPosition({0, 0.9f, -3.2f});
  auto* camera = object->AddComponent<Engine::Camera>();
  camera->SetFieldOfView(40);
  camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(Engine::Color(0.85f, 0.9f, 0.95f, 1));
  camera->SetTargetTexture(std::make_shared<Engine::RenderTexture>(kStageTextureWidth, kStageTextureHeight, 24));
  return camera;
}

Engine::Image* BuildStageBackground(Engine::GameObject& root) {
  Engine::GameObject* sheet = Engine::GameObject::Create("Background", root.transform());
  sheet->AddComponent<Engine::Canvas>()->SetRenderMode(Engine::RenderMode::WorldSpace);
  UI::UIBuild::Place(*sheet, {160, 285});
  sheet->transform()->SetLocalPosition({0, 0.9f, 1.5f});
  sheet->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
  return UI::UIBuild::Fill(*sheet, Engine::Color::white());
}

// Centimetres under the handle root, so that a reset's 15 units put the handle 15 cm down.
Engine::GameObject* BuildStageHandle(Engine::GameObject& root, std::array<Engine::Ref<Engine::Button>, 5>& buttons) {
  Engine::Transform* units = Engine::GameObject::Create("HandleRoot", root.transform())->transform();
  units->SetLocalScale({0.01f, 0.01f, 0.01f});
  Engine::GameObject* handle = Engine::GameObject::Create("Handle", units);
  handle->transform()->SetLocalPosition({0, 90, -60});
  const struct {
    const char* name;
    Engine::Vector3 at;
  } places[] = {{"Rotate", {-45, 45, 0}}, {"Move", {0, 0, 0}}, {"Close", {45, 45, 0}},
                {"Down", {-45, -45, 0}},  {"Up", {45, -45, 0}}};
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    Engine::GameObject* cube = Engine::CreatePrimitive(Engine::PrimitiveType::Cube);
    cube->SetName(places[i].name);
    cube->transform()->SetParent(handle->transform(), false);
    cube->transform()->SetLocalPosition(places[i].at);
    cube->transform()->SetLocalScale({15, 15, 15});
    if (!cube->GetComponent<Engine::BoxCollider>()) cube->AddComponent<Engine::BoxCollider>();
    buttons[i] = cube->AddComponent<Engine::Button>();
  }
  return handle;
}

}  // namespace

void MiboPhotoAvatarArea::RegisterBlueprint() {
  if (!Engine::Blueprints::IsRegistered(kBlueprint)) Engine::Blueprints::Register(kBlueprint, &BuildTemplate);
}

void MiboPhotoAvatarArea::BuildTemplate(Engine::GameObject& root) {
  root.transform()->SetPosition(kStageOrigin);
  auto* area = root.AddComponent<MiboPhotoAvatarArea>();
  area->renderTextureCamera = BuildStageCamera(root);
  area->backgroundImage = BuildStageBackground(root);
  area->handleObject = BuildStageHandle(root, area->buttons);
}

}  // namespace Plimora
