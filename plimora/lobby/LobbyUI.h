// LobbyUI: the lobby's main panel after sign-in: the info card, the start button with the choice of
// the start place (tutorial, own town, downtown; stored on the backend), and the fixed chain of start
// popups that runs beside it once per panel. The lobby manager awaits Process, which completes when
// the user starts a place. A managed panel of the UI manager, owned by its GameObject; main thread
// only.
//
//   auto* lobby = PlimoraUIManager::Instance().RequestGetUI<LobbyUI>(true);
//   co_await lobby->Process();
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "plimora/backend/OptionalText.h"
#include "plimora/education/REStartButtonPanel.h"
#include "plimora/lobby/MyInfoModel.h"
#include "plimora/lobby/MyInfoUI.h"
#include "plimora/ui/BottomItemSelecter.h"
#include "plimora/ui/PlimoraUIPanelBase.h"

namespace Plimora {

class MissionInteraction;

class LobbyUI : public UI::PlimoraUIPanelBase {
 public:
  enum class PlayPlaceMode { Tutorial = 0, MiboTown = 1, DownTown = 2 };

  static constexpr const char* kHelloKey = "HelloMiboLobby";
  static constexpr const char* kLobbySpaceCode = "2122";
  static constexpr const char* kEventMenuCode = "2220";
  static constexpr const char* kNoEventText = "현재 진행중인 이벤트가 없습니다.";
  static constexpr const char* kStartScene = "MiboTown";

  // Set on the template.
  Engine::Ref<Engine::GameObject> _petRegistrationUI;
  Engine::Ref<MissionInteraction> missionInteraction;
  Engine::Ref<Engine::Button> _loadingButton;
  Engine::Ref<Engine::Button> _tutorialButton;
  Engine::Ref<Engine::Button> _playButton;
  Engine::Ref<Engine::Button> _selectPlaceButton;
  Engine::Ref<UI::BottomItemSelecter> _playPlaceSelecter;
  Engine::Ref<Engine::Text> _selectPlaceGuideText;
  Engine::Ref<Engine::Text> _remainAssetDownTime;
  Engine::Ref<MyInfoUI> myInfoUI;
  // Where the education start panel goes, and the panel once loaded.
  Engine::Ref<Engine::Transform> startButtonPanelRoot;
  Engine::Ref<REStartButtonPanel> reStartButtonPanel;

  LobbyUI() = default;
  // A copy starts with no process, no chain and no bindings.
  LobbyUI(const LobbyUI& other);

  // Fills the info card; completes when the user starts a place or EndProcess is called.
  Engine::Task<> Process();
  void EndProcess();
  void ShowUI() { gameObject()->SetActive(true); }
  void HideUI() { gameObject()->SetActive(false); }
  const MyInfoModel& InfoModel() const { return _myInfoModel; }

  // The chain of start popups, started before the panel's first frame.
  const Engine::Task<>& StartPopups() const { return _startPopups; }

  // The friends view of the member screens.
  void OnInviteButtonClicked();
  void OnEventButtonClicked();
  void OnDecorateButtonClicked();
  void OnClickPetRegistrationButton();
  // Both open the settings on the account page, there the picture or the nickname editor.
  void OnProfileEditButtonClicked();
  void OnNicknameButtonClicked();
  // The education start panel from the bundles, in place of one already loaded; its button opens
  // the class list.
  void LoadRoadEducationButton();
  void OnClickREStartButton();
  // Developer entries for the controls of a test build; nothing in the app calls them. The first
  // enters a fixed test class, the second decorates a fixed test education town.
  void Test_OnClickMultiSession();
  void Test_OnClickSingle();

  // The start area.
  void UpdateStartButton();
  PlayPlaceMode PlaceMode() const { return _placeMode; }
  void SetPlaceMode(PlayPlaceMode mode);
  void OnContentStartButtonClicked();
  void OnSelectPlaceButtonClicked();
  void OnPlayPlaceSelected(int index);
  Engine::Task<> SetUserStartSpace();
  // Ready: the download has finished and the play button shows.
  bool IsStartReady() const { return _isStartReady; }

  // The start place a session record names: "9501"/"MiboTown" the own town, "9502"/"DownTown" the
  // downtown, anything else the tutorial, which a completed tutorial turns into the own town.
  static PlayPlaceMode StartPlaceOf(const Network::OptionalText& userStartSpaceCode, bool tutorialComplete);
  // "플레이 위치:{0}" with the place's name; empty for no place.
  static std::string PlaceGuideLine(PlayPlaceMode mode);

  // The shipped template: the info card's buttons, the entries and the start area.
  static void BuildInto(Engine::GameObject& root);

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  static Engine::Task<> RefreshLobbyInfo();
  static MyInfoModel InfoFromSessionRecord();
  static Engine::Task<> WaitForDownload(Engine::Ref<LobbyUI> self);
  void OnDownloadCompleted();
  void RefreshRemainTime();
  static Engine::Task<> ChooseAndStart(Engine::Ref<LobbyUI> self, int index);

  // The chain of start popups (LobbyUIStartPopups.cpp).
  static Engine::Task<> RunStartPopups(Engine::Ref<LobbyUI> self);
  static Engine::Task<> ShowTermsIfNeeded();
  static Engine::Task<> GreetSignUpMission(Engine::Ref<LobbyUI> self);
  static Engine::Task<> GreetFirstVisit();
  static Engine::Task<> ShowNotices();
  static Engine::Task<> ShowAttendance();
  static Engine::Task<> ShowInviteLinkUser();
  static Engine::Task<> ShowEventBoard();

  std::optional<Engine::TaskCompletionSource<>> taskCompletionSource;
  MyInfoModel _myInfoModel;
  PlayPlaceMode _placeMode = PlayPlaceMode::MiboTown;
  bool _isStartReady = false;
  bool _waitingForDownload = false;
  Engine::Task<> _startPopups;
  Engine::EventHandle _selectedListener = 0;
};

}  // namespace Plimora
