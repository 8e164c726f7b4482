#include "plimora/session/SessionNetworkPrefabs.h"

#include <string>

#include "engine/assets/Blueprints.h"
#include "engine/physics/BoxCollider.h"
#include "engine/realtime/NetworkObject.h"
#include "engine/realtime/NetworkPrefabTable.h"
#include "engine/render/CameraFacing.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "plimora/avatar/Avatar.h"
#include "plimora/avatar/AvatarNameTag.h"
#include "plimora/campus/ZurIduzInfoUI.h"
#include "plimora/companions/Pet.h"
#include "plimora/companions/PetBlueprints.h"
#include "plimora/companions/PetTypes.h"
#include "plimora/session/SessionAvatarController.h"
#include "plimora/session/SessionAvatarSpawnerController.h"
#include "plimora/session/SessionGuestManager.h"
#include "plimora/session/SessionPetController.h"

namespace Plimora {
namespace {

// A template registered as a blueprint first, so that loads by path and spawns share one object.
void RegisterNetworked(const std::string& path, Engine::BlueprintBuilder builder) {
  if (Engine::NetworkPrefabTable::Find(path)) return;
  if (!Engine::Blueprints::IsRegistered(path)) Engine::Blueprints::Register(path, std::move(builder));
  Engine::NetworkPrefabTable::Register(path, Engine::Blueprints::Get(path));
}

// The networked avatar has a template of its own: the player's plain bodies load the avatar
// blueprint of the same path, which carries no networked parts.
void RegisterAvatar() {
  if (Engine::NetworkPrefabTable::Find(Avatar::kBlueprint)) return;
  Engine::GameObject* root = Engine::GameObject::Create("MiboAvatarV2", Engine::Blueprints::holder());
  Avatar::BuildTemplate(*root);
  root->AddComponent<Engine::NetworkObject>();
  root->AddComponent<SessionAvatarController>();
  Engine::NetworkPrefabTable::Register(Avatar::kBlueprint, root);
}

// The tag turns to the camera over the head; its canvas counts a hundred units to a metre.
void BuildNameTag(Engine::GameObject& root) {
  root.AddComponent<Engine::CameraFacing>();
  auto* tag = root.AddComponent<AvatarNameTag>();
  Engine::GameObject* canvas = Engine::GameObject::Create("Canvas", root.transform());
  auto* rect = canvas->AddComponent<Engine::RectTransform>();
  rect->SetSizeDelta({150, 60});
  canvas->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
  canvas->AddComponent<Engine::Canvas>()->SetRenderMode(Engine::RenderMode::WorldSpace);
  tag->_rect = rect;
  Engine::GameObject* label = Engine::GameObject::Create("Label", canvas->transform());
  label->AddComponent<Engine::RectTransform>()->SetSizeDelta({100, 60});
  tag->_avatarNickName = label->AddComponent<Engine::Text>();
  // Tapped in the campus only; a trigger, so that it never blocks a walk.
  auto* tapArea = root.AddComponent<Engine::BoxCollider>();
  tapArea->SetSize({1.5f, 0.6f, 0.05f});
  tapArea->SetIsTrigger(true);
  tag->_infoUI = ZurIduzInfoUI::BuildTemplate(canvas->transform());
}

}  // namespace

void SessionNetworkPrefabs::Register() {
  // What the pet models load when they are made.
  PetBlueprints::Register();
  RegisterAvatar();
  RegisterNetworked(kSpawner, [](Engine::GameObject& root) {
    root.AddComponent<Engine::NetworkObject>();
    root.AddComponent<SessionAvatarSpawnerController>();
  });
  RegisterNetworked(kGuestManager, [](Engine::GameObject& root) {
    root.AddComponent<Engine::NetworkObject>()->SetIsMasterClientObject(true);
    root.AddComponent<SessionGuestManager>();
  });
  for (std::int32_t type = PetTypes::First; !PetTypes::Name(type).empty(); ++type) {
    RegisterNetworked(kPetPrefix + std::string(PetTypes::Name(type)), [](Engine::GameObject& root) {
      root.AddComponent<Engine::NetworkObject>();
      Pet::BuildTemplate(root);
      root.AddComponent<SessionPetController>();
    });
  }
  if (!Engine::Blueprints::IsRegistered(SessionAvatarController::kNameTagBlueprint))
    Engine::Blueprints::Register(SessionAvatarController::kNameTagBlueprint, &BuildNameTag);
}

}  // namespace Plimora
