// AvatarManager: the holder of the signed-in user's avatar set. Made on first access, which starts
// the fetch from the backend; initialised once that fetch has ended, with the user's set, or with
// the default set when the user has none yet or the fetch failed. A set that only stands in for a
// failed fetch is never uploaded, so the outfits stored on the backend stay as they are. Dropped by
// Clear() (and at logout); the next access makes a new manager that fetches again. A plain object
// owned by the class; main thread only.
//
//   co_await AvatarManager::Instance()->WaitForInitialized();
//   player->ApplyChanges(AvatarManager::Instance()->GetAvatarInfo());
#pragma once

#include <memory>
#include <optional>

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "plimora/avatar/AvatarInfo.h"
#include "plimora/backend/AvatarRecords.h"

namespace Plimora {

class AvatarManager : public std::enable_shared_from_this<AvatarManager> {
 public:
  static AvatarManager* Instance();
  // The live manager, or null; never makes one.
  static AvatarManager* GetInstance();
  // Forgets the set and drops the manager.
  static void Clear();

  // None until the fetch has ended.
  const std::optional<Plimora::AvatarSet>& AvatarSet() const { return _avatarSet; }
  bool IsInitialized() const { return _isInitialized; }
  // True while the held set stands in for a fetch that failed.
  bool HoldsStandInSet() const { return _isStandIn; }
  // Completes once the set is there, looked at once a frame; at once when it already is. Ends, too,
  // when this manager is dropped first.
  Engine::Task<> WaitForInitialized();

  void SetAvatarSet(const Plimora::AvatarSet& info);
  // The fetch failed: the default set stands in, and nothing is saved over the stored one.
  void SetDefaultAvatarSet();
  static Plimora::AvatarSet GetDefaultAvatarSet();
  // The default set, saved.
  void _SetDefaultAvatarSet();
  // Uploads the held set as an update; refused (logged) while it stands in for a failed fetch.
  void Save();
  void Save(const Plimora::AvatarSet& avatarSet);
  AvatarInfo GetAvatarInfo() const;

  AvatarManager();
  ~AvatarManager();
  AvatarManager(const AvatarManager&) = delete;
  AvatarManager& operator=(const AvatarManager&) = delete;

 private:
  void Fetch();
  // The lookup names no avatar file: the user has none yet, and the default set may be saved.
  void SetNoAvatarYet();
  void Hold(Plimora::AvatarSet set, bool isStandIn);

  std::optional<Plimora::AvatarSet> _avatarSet;
  bool _isInitialized = false;
  bool _isStandIn = false;
  Engine::EventHandle _logoutHandle{};
};

}  // namespace Plimora
