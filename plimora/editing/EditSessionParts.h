// EditSessionParts: the parts of the player and the client that an edit session (home or town) hides
// and brings back; each is null when absent. Free functions; main thread only.
#pragma once

namespace Engine {
class GameObject;
}

namespace Plimora {

class InteractionModule;
class Player;

namespace EditSessionParts {

InteractionModule* Interactions(Player* player);
// The avatar's body: the first child of its first child.
Engine::GameObject* AvatarModel(Player* player);
void SetHighlightCamera(bool on);

}  // namespace EditSessionParts
}  // namespace Plimora
