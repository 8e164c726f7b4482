// MiboLobbyManager: the lobby scene's controller. So far only what the main menu asks of it:
// whether the lobby is loaded, whether its resource download has finished, and its own avatar
// decorating; the lobby flow comes with the lobby's own work. Owned by its GameObject; main thread.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "plimora/avatar/AvatarAndPetDecorateEditUIPanel.h"
#include "plimora/ui/PlimoraUIManager.h"

namespace Plimora {

class MiboLobbyManager : public Engine::Behaviour {
 public:
  MiboLobbyManager() = default;
  MiboLobbyManager(const MiboLobbyManager& other) = default;

  static bool IsNull() { return !_instance; }
  static MiboLobbyManager* GetInstance() { return _instance.get(); }

  void Awake() override { _instance = this; }
  void OnDestroy() override {
    if (_instance.get() == this) _instance = nullptr;
  }

  // The resource-bundle download that runs beside the sign-in has finished.
  bool IsDownloadCompleted() const { return _isDownloadCompleted; }
  void OnDownloadCompleted() { _isDownloadCompleted = true; }
  // The lobby decorates on its own preview; until it has one, the shared panel opens.
  void OnClickDecorateAvatar() { UI::PlimoraUIManager::Instance().RequestGetUI<AvatarAndPetDecorateEditUIPanel>(true); }

 private:
  static inline Engine::Ref<MiboLobbyManager> _instance;
  bool _isDownloadCompleted = false;
};

}  // namespace Plimora
