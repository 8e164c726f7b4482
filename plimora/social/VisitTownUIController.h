// VisitTownUIController: what the player sees when someone has come to their town. In the lobby it
// is only a message; while the player hosts the town nothing shows; otherwise one controller per
// notice offers to go home with a five-second countdown that moves the player on its own, and lets
// the player decline while in another session. Owned by its own GameObject; main thread only.
//
//   VisitTownUIController::OnUserVisitTown(nickname);   // push "0918"
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "plimora/ui/PlimoraUICommonPopup.h"

namespace Plimora {

class VisitTownUIController : public Engine::Behaviour {
 public:
  static constexpr const char* kObjectName = "VisitTownUIController";
  static constexpr const char* kVisitedText = "{0} 님이\n내 타운을 방문했어요";
  static constexpr const char* kConnectSoonText = "잠시 후 친구와 연결됩니다";
  static constexpr const char* kAskMoveText = "내 타운으로 이동할까요?";
  static constexpr const char* kMoveNowText = "바로 이동 {0}";
  static constexpr const char* kLaterText = "다음에";
  static constexpr float kConnectSeconds = 5;

  // Told when the player accepts a visit notice; one registration per owner.
  using Listener = std::pair<const void*, std::function<void()>>;

  VisitTownUIController() = default;
  VisitTownUIController(const VisitTownUIController& other) = default;

  static void OnUserVisitTown(const std::string& visiterNickname);
  static void AddOnUserVisitTownListener(const void* owner, std::function<void()> action);
  static void RemoveOnUserVisitTownListener(const void* owner);

  void ConfirmButtonClicked();
  void CancelButtonClicked();

  float ConnectDuration() const { return connectDuration; }
  UI::PlimoraUICommonPopup* Popup() const { return popup.get(); }

  void Start() override;
  void Update() override;

 private:
  static std::string VisitedText(const std::string& nickname);
  static std::string MoveNowText(float secondsLeft);

  static inline std::vector<Listener> onUserVisitTownStatic;
  std::string visiterNickname;
  Engine::Ref<UI::PlimoraUICommonPopup> popup;
  float connectDuration = kConnectSeconds;
  bool canceled = false;
  bool counting = false;
  std::vector<Listener> onUserVisitTown;
};

}  // namespace Plimora
