// LobbyUI: the lobby's panel after sign-in. A least form: its start button, usable once the
// download gate has ended, takes the user to the own town, and Process completes then. A managed
// panel of the lobby scene's canvas; main thread only.
//
//   auto* lobby = PlimoraUIManager::Instance().RequestGetUI<LobbyUI>(true);
//   co_await lobby->Process();
#pragma once

#include <optional>

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "plimora/ui/PlimoraUIPanelBase.h"

namespace Plimora {

class LobbyUI : public UI::PlimoraUIPanelBase {
 public:
  static constexpr const char* kStartScene = "MiboTown";

  // Set on the template.
  Engine::Ref<Engine::Button> _playButton;

  LobbyUI() = default;
  LobbyUI(const LobbyUI& other) : UI::PlimoraUIPanelBase(other), _playButton(other._playButton) {}

  // Completes when the user starts a place.
  Engine::Task<> Process();
  void OnContentStartButtonClicked();

  void LateUpdate() override;

  static void BuildInto(Engine::GameObject& root);

 private:
  std::optional<Engine::TaskCompletionSource<>> taskCompletionSource;
};

}  // namespace Plimora
