// SessionManagerUI: the small overlay of a running session. In a user's town it shows a visitor the
// title of the host's town with the button that leaves the visit, and the host the number of guests
// (the session chat's subscribers but the user) with the button that leaves the multi session; in an
// education class it shows the class name and the leave button. Made from its template under the session
// manager, initialised after every connect, refreshed each frame, and gone in the first frame the
// session manager reports shut down. One at a time; owned by its GameObject; main thread only.
//
//   SessionManagerUI::Instance()->Init(SessionManager::Instance());
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Plimora {

class SessionManager;

class SessionManagerUI : public Engine::Behaviour {
 public:
  static constexpr const char* kBlueprint = "Blueprints/UI/Canvas/SessionCanvas";
  static constexpr const char* kTownSceneName = "MiboTown";

  // Set in the template.
  Engine::Ref<Engine::GameObject> _guestUI;
  Engine::Ref<Engine::Text> _guestUIText;
  Engine::Ref<Engine::GameObject> _guestOwnerUI;
  Engine::Ref<Engine::Text> _guestCnt;

  SessionManagerUI() = default;
  SessionManagerUI(const SessionManagerUI& other) = default;

  // Registers the template's builder; the default bundle names it.
  static void RegisterTemplate();
  // The overlay, made from the template under the session manager when there is none; null (logged)
  // while the bundle lacks the template.
  static SessionManagerUI* Instance();
  static SessionManagerUI* GetInstance() { return _instance.get(); }

  void Init(SessionManager* target);
  void UpdateUI();
  void UpdateGuestCnt();
  void ViewGuestUI();
  void ViewUIRoadEducation();
  void ViewGuestOwnerUI();
  void HideGuestUI();
  void HideGuestOwnerUI();
  void ClearUI();
  void OnClickLeaveSessionBtn();
  void OnClickCloseSessionBtn();
  void DestroySessionUI();

  const std::string& LastHostName() const { return _lastHostName; }
  int LastGuestCnt() const { return _lastGuestCnt; }

  void Update() override;
  void OnDestroy() override;

 private:
  static void Build(Engine::GameObject& root);
  static bool InTown();
  // The loaded education town runs a class rather than a visit.
  static bool InClass();
  static void ShowPanel(Engine::GameObject* panel, bool show);
  void LeaveClassPopup();

  Engine::Ref<SessionManager> _target;
  static inline Engine::Ref<SessionManagerUI> _instance;
  std::string _lastHostName;
  int _lastGuestCnt = -1;
};

}  // namespace Plimora
