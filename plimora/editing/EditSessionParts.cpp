/*
 * Finds the player's and client's parts with a null check at each step, so a session can ask for
 * them whether or not the player, avatar or camera exists.
 */
#include "plimora/editing/EditSessionParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "plimora/avatar/Avatar.h"
#include "plimora/avatar/Player.h"
#include "plimora/core/Client.h"
#include "plimora/world/InteractionModule.h"

namespace Plimora::EditSessionParts {

InteractionModule* Interactions(Player* player) { return player ? player->interactionModule.get() : nullptr; }

Engine::GameObject* AvatarModel(Player* player) {
  Avatar* avatar = player ? player->avatar.get() : nullptr;
  if (!avatar) return nullptr;
  // The child count is tested before each GetChild, so an avatar without children, or with an
  // empty first child, gives null.
  Engine::Transform* first = avatar->transform()->childCount() > 0 ? avatar->transform()->GetChild(0) : nullptr;
  Engine::Transform* model = first && first->childCount() > 0 ? first->GetChild(0) : nullptr;
  return model ? model->gameObject() : nullptr;
}

void SetHighlightCamera(bool on) {
  Client* client = Client::GetInstance();
  if (Engine::Camera* camera = client ? client->HighlightCamera() : nullptr) camera->gameObject()->SetActive(on);
}

}  // namespace Plimora::EditSessionParts
