/*
 * Builds the stage's parts as children of a given root, each by its own call and in no required
 * order. Camera and sheet share the height 0.9, which centres the sheet in the picture. Sheet and
 * handle are laid out in hundredths of a world unit through a 0.01 scale.
 */
#include "plimora/media/AvatarStageBlueprint.h"

#include <memory>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Canvas.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {

Engine::Camera* AvatarStageBlueprint::BuildCamera(Engine::GameObject& root, Engine::Color background) {
  Engine::GameObject* object = Engine::GameObject::Create("RenderTextureCamera", root.transform());
  object->transform()->SetLocalPosition({0, 0.9f, -3.2f});
  auto* camera = object->AddComponent<Engine::Camera>();
  camera->SetFieldOfView(40);
  camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(background);
  // Each call makes a new texture, so two stages never draw into the same one.
  camera->SetTargetTexture(std::make_shared<Engine::RenderTexture>(kTextureWidth, kTextureHeight, 24));
  return camera;
}

Engine::GameObject* AvatarStageBlueprint::BuildSheet(Engine::GameObject& root, std::string name, float z) {
  Engine::GameObject* sheet = Engine::GameObject::Create(std::move(name), root.transform());
  sheet->AddComponent<Engine::Canvas>()->SetRenderMode(Engine::RenderMode::WorldSpace);
  // 160 by 285 at scale 0.01 is 1.6 by 2.85 world units, close to the texture's 360:640 shape. The
  // camera stands at z = -3.2, so the sheet is 3.2 + z away from it and z has to stay above -3.2
  // to be in view.
  UI::UIBuild::Place(*sheet, {160, 285});
  sheet->transform()->SetLocalPosition({0, 0.9f, z});
  sheet->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
  return sheet;
}

Engine::GameObject* AvatarStageBlueprint::BuildHandle(Engine::GameObject& root,
                                                      std::array<Engine::Ref<Engine::Button>, 5>& buttons,
                                                      Engine::Vector3 rootAt, Engine::Vector3 handleAt) {
  Engine::Transform* units = Engine::GameObject::Create("HandleRoot", root.transform())->transform();
  units->SetLocalPosition(rootAt);
  units->SetLocalScale({0.01f, 0.01f, 0.01f});
  Engine::GameObject* handle = Engine::GameObject::Create("Handle", units);
  handle->transform()->SetLocalPosition(handleAt);
  const struct {
    const char* name;
    Engine::Vector3 at;
  } places[] = {{"Rotate", {-45, 45, 0}}, {"Move", {0, 0, 0}}, {"Close", {45, 45, 0}},
                {"Down", {-45, -45, 0}},  {"Up", {45, -45, 0}}};
  // The index i picks both the place and the slot in buttons, so places must follow ButtonIndex;
  // otherwise a cube would carry another button's click.
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    Engine::GameObject* cube = Engine::CreatePrimitive(Engine::PrimitiveType::Cube);
    cube->SetName(places[i].name);
    cube->transform()->SetParent(handle->transform(), false);
    cube->transform()->SetLocalPosition(places[i].at);
    // Set under the handle, so the size is in its units: 15 becomes 0.15 world units, and cubes
    // centred 45 apart leave a gap of 30.
    cube->transform()->SetLocalScale({15, 15, 15});
    // A ray needs a collider to hit the cube, and it must sit on the same object as the Button,
    // because AvatarHandle::ClickButton looks for the Button on the object that was hit.
    if (!cube->GetComponent<Engine::BoxCollider>()) cube->AddComponent<Engine::BoxCollider>();
    buttons[i] = cube->AddComponent<Engine::Button>();
  }
  // The handle is returned, not HandleRoot: moving or hiding it takes all five cubes along and
  // leaves the scaled parent alone.
  return handle;
}

}  // namespace Plimora
