/*
 * Starts up the downtown scene: Awake activates the client and claims the shared instance, and
 * Start begins the music, plays the intro unless Plimora has already started, and reports the
 * usage.
 */
#include "plimora/world/DownTown.h"

#include <string>

#include "plimora/backend/NetworkManager.h"
#include "plimora/backend/SpaceCode.h"
#include "plimora/core/Client.h"
#include "plimora/core/Intro.h"
#include "plimora/core/SceneChangeManager.h"
#include "plimora/core/SoundManager.h"

namespace Plimora {

void DownTown::CreateUsageSpace() {
  Network::NetworkManager::Instance()->CreateUserSpaceUsage(std::string(Network::SpaceCode::DownTown));
}

void DownTown::Awake() {
  Client::Instance()->Activation();
  if (!_instance) _instance = this;
}

void DownTown::Start() {
  SoundManager::Instance()->PlayBGM(kMusic, SoundGroupKeys::BGM, 0.05f, true, 3, 0, true);
  if (!SceneChangeManager::Instance()->IsStartPlimora()) Intro::Play();
  CreateUsageSpace();
}

void DownTown::OnDestroy() {
  // A second downtown that never claimed the instance must not clear the live one's when it goes.
  if (_instance.get() == this) _instance = nullptr;
}

}  // namespace Plimora
