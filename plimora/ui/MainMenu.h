// MainMenu: the main menu panel that the overlay's menu button opens: its buttons reach quitting,
// the decorated-home slots, coins, the calendar, the open and the recommended town, the multiplay
// rooms, the use guide, meeting rooms, the minimap, settings, the lobby, the ranking, the avatar
// editor, missions, the education towns and the classes, some behind a confirmation.
// Showing and hiding switch only its buttons root; every scene unload hides it. A managed panel,
// owned by its GameObject; main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "plimora/editing/DecoratedHomeSelectUI.h"
#include "plimora/ui/PlimoraUIPanelBase.h"

namespace Plimora {
class RESelectTownCellUI;
}

namespace Plimora::UI {

class MainMenu : public PlimoraUIPanelBase {
 public:
  static constexpr const char* kQuitMessage = "앱을 종료하시겠습니까?";
  static constexpr const char* kBestTownMessage = "오픈 타운으로 이동합니다.";
  static constexpr const char* kRecommendedTownMessage = "추천 웬들 타운으로 이동합니다.";
  static constexpr const char* kLobbyMessage = "로비로 이동하시겠습니까?";
  static constexpr const char* kMeetingReservationBlueprint = "Blueprints/UI/Canvas/RnDReservationMeetingRoomCanvas";
  static constexpr std::int32_t kOpenTownUserSeqNo = -99;
  static constexpr const char* kTeacherRoleCode = "7802";
  static constexpr const char* kEducationTownSelectCaption = "이동하기";
  static constexpr const char* kClassUsedTownMessage = "교실에 사용중인 타운은 입장할 수 없습니다.";
  struct MenuCode {
    static constexpr const char* Minimap = "2210";
    static constexpr const char* UseGuide = "2211";
    static constexpr const char* BestTown = "2212";
    static constexpr const char* RecommendedTown = "2226";
  };

  // Set on the template: the object holding the menu's buttons (active: the menu shows).
  Engine::Ref<Engine::GameObject> _menuButtons;
  Engine::Ref<Engine::Button> _calendarBtn;
  Engine::Ref<Engine::Button> _minimapBtn;
  Engine::Ref<Engine::GameObject> _zurIduzButtons;
  Engine::Ref<Engine::Button> _educationTownButton;
  Engine::Ref<Engine::Button> _quitApplicationButton;
  // The decorated-home slot screen's template, and the screen made from it while it is open.
  Engine::Ref<DecoratedHomeSelectUI> _decoratedManagerUIBlueprint;
  Engine::Ref<DecoratedHomeSelectUI> _decoratedManagerUI;
  // Usable only outside the lobby; usable in the lobby only once its download has finished.
  std::vector<Engine::Ref<Engine::Button>> _disableInLobby;
  std::vector<Engine::Ref<Engine::Button>> _disableInDownload;

  MainMenu() = default;
  MainMenu(const MainMenu& other) = default;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  bool IsShowing() const { return _menuButtons && _menuButtons->activeSelf(); }
  void ShowMenu();
  void HideMenu() {
    if (_menuButtons) _menuButtons->SetActive(false);
  }

  void OnClickQuitBtn();
  void Quit();
  void OnClickDecoratedHomeManage();
  void OnClickHideDecoratedHomeManager();
  void OnClickPointButton();
  void OnClickCalendarBtn();
  void OnClickBestTown();
  void OnClickMiboTogether();
  void OnClickRecommendedTown();
  void OnClickUseguideBtn();
  void OnClickMeetingReservationBtn();
  void OnClickMinimap();
  void OnClickSettingUI();
  void OnClickLobby();
  void MoveToMiboLobby();
  void OnClickLeaderBoard();
  void OnClickDecorateAvatar();
  void OnClickMission();
  void OnClickExitApp();
  void OnClickEducationTown();
  void OnTownSelected(RESelectTownCellUI* cell);
  void OnClickClass();

 private:
  static Engine::Routine QuitRoutine();
  static Engine::Task<> GoToRecommendedTown();
  void SetVisibleEducationTownButton();

  Engine::EventHandle _sceneUnloadedHandle = 0;
};

}  // namespace Plimora::UI
