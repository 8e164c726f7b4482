#include "plimora/avatar/AvatarManager.h"

#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "engine/json/Json.h"
#include "plimora/avatar/AvatarRecordCopies.h"
#include "plimora/backend/NetworkManager.h"

namespace Plimora {
namespace {

// Returned by reference so callers can assign or reset the pointer itself. The static initialiser
// runs once, so the reset hook is added a single time.
std::shared_ptr<AvatarManager>& Slot() {
  static std::shared_ptr<AvatarManager> instance;
  static const bool hooked = [] {
    Engine::AddResetHook([] { instance.reset(); });
    return true;
  }();
  (void)hooked;
  return instance;
}

}  // namespace

AvatarManager::AvatarManager() = default;

AvatarManager::~AvatarManager() {
  if (Network::NetworkManager* client = Network::NetworkManager::GetInstance(); client && _logoutHandle)
    client->OnLogoutEvent.Remove(_logoutHandle);
}

AvatarManager* AvatarManager::Instance() {
  if (AvatarManager* live = GetInstance()) return live;
  Slot() = std::make_shared<AvatarManager>();
  // Fetch runs only after the shared_ptr owns the object: before that, weak_from_this is empty and
  // the callbacks would drop their results.
  Slot()->Fetch();
  return Slot().get();
}

AvatarManager* AvatarManager::GetInstance() { return Slot().get(); }

void AvatarManager::Clear() {
  if (!Slot()) return;
  // Emptied before release, because a callback that has locked the manager can keep it alive a
  // little longer.
  Slot()->_avatarSet.reset();
  Slot()->_isInitialized = false;
  Slot().reset();
}

// The lookup first, then the file: a lookup that names no file is a user without an avatar, which
// GetAvatar would report as a failure like any other.
void AvatarManager::Fetch() {
  Network::NetworkManager* client = Network::NetworkManager::Instance();
  _logoutHandle = client->OnLogoutEvent.Add([] { Clear(); });
  // Without a user there is no avatar to fetch; the default stands in and is never uploaded.
  if (!client->IsSignIn()) return SetDefaultAvatarSet();
  std::weak_ptr<AvatarManager> weak = weak_from_this();
  auto failed = [weak] {
    if (auto self = weak.lock()) self->SetDefaultAvatarSet();
  };
  auto found = [weak, failed](const Engine::JsonValue& result) {
    auto self = weak.lock();
    // Looked up again, since the client may be gone by the time the reply comes.
    Network::NetworkManager* client = Network::NetworkManager::GetInstance();
    if (!self || !client) return;
    Engine::Result<Network::GetAvatarResult> info = Engine::Json::FromValue<Network::GetAvatarResult>(result);
    if (!info) {
      Engine::Debug::LogError("[AvatarManager] unreadable avatar lookup: " + info.status().ToString());
      return failed();
    }
    if (!info->userAvatarFilePath || info->userAvatarFilePath->empty()) return self->SetNoAvatarYet();
    client->DownloadAvatar(
        *info,
        [weak](const Plimora::AvatarSet& set) {
          if (auto self = weak.lock()) self->SetAvatarSet(set);
        },
        failed);
  };
  client->Post("Avatar/GetAvatar", Network::NetworkManager::GetQuery({"userSeqNo", client->UserSeqNo()}),
               std::move(found), [failed](const std::string&) { failed(); }, true, true);
}

Engine::Task<> AvatarManager::WaitForInitialized() {
  std::weak_ptr<AvatarManager> weak = weak_from_this();
  // A dropped manager counts as ready, so a waiter doesn't hang after Clear. The weak pointer also
  // spares the resumed wait from touching a destroyed object.
  auto ready = [weak] {
    auto self = weak.lock();
    return !self || self->_isInitialized;
  };
  if (ready()) co_return;
  co_await Engine::WaitUntil(ready);
}

void AvatarManager::Hold(Plimora::AvatarSet set, bool isStandIn) {
  _avatarSet = std::move(set);
  _isStandIn = isStandIn;
  _isInitialized = true;
}

void AvatarManager::SetAvatarSet(const Plimora::AvatarSet& info) { Hold(info, false); }

void AvatarManager::SetDefaultAvatarSet() {
  Engine::Debug::LogWarning("[AvatarManager] the avatar could not be fetched; the default outfit stands in");
  Hold(GetDefaultAvatarSet(), true);
}

void AvatarManager::SetNoAvatarYet() { Hold(GetDefaultAvatarSet(), false); }

Plimora::AvatarSet AvatarManager::GetDefaultAvatarSet() {
  Plimora::AvatarSet set;
  set.current = AvatarInfo().ServerInfo();
  return set;
}

void AvatarManager::_SetDefaultAvatarSet() {
  _avatarSet = GetDefaultAvatarSet();
  Save();
}

void AvatarManager::Save() {
  if (!_avatarSet) return;
  if (_isStandIn) {
    Engine::Debug::LogWarning(
        "[AvatarManager] not saved: the stored avatar could not be read, and this set would overwrite it");
    return;
  }
  Network::NetworkManager::Instance()->SetAvatar(*_avatarSet, false);
}

// Replaces the held set even when the upload is then refused.
void AvatarManager::Save(const Plimora::AvatarSet& avatarSet) {
  _avatarSet = avatarSet;
  Save();
}

AvatarInfo AvatarManager::GetAvatarInfo() const {
  // With no set, or a set without a current avatar, callers get a default AvatarInfo, not a
  // failure.
  if (!_avatarSet || !_avatarSet->current) return AvatarInfo();
  return AvatarInfo(*_avatarSet->current);
}

}  // namespace Plimora
