// MiboTogetherUI: the paged list of the meetings users announce in their towns, with the buttons
// that announce the user's own meeting or end it (only one of them shows, by whether the first page
// holds the user's own meeting). Only the latest page load lands. A managed panel owned by its
// GameObject on a panel canvas; main thread only.
#pragma once

#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "plimora/ui/ItemPanelUIBase.h"
#include "plimora/ui/MiboCancellationTokenSource.h"
#include "plimora/ui/PageControllerData.h"
#include "plimora/world/MiboTogetherRegisterRoomPanel.h"
#include "plimora/world/MiboTogetherRoomCellData.h"
#include "plimora/world/MiboTogetherRoomCellUI.h"

namespace Plimora {

class MiboTogetherUI : public UI::ItemPanelUIBase<MiboTogetherRoomCellUI, MiboTogetherRoomCellData> {
 public:
  static constexpr const char* kQuitQuestion = "웬들 모임을 종료하시겠습니까?";
  static constexpr const char* kQuitDone = "웬들 모임을 종료하였습니다.";
  static constexpr const char* kQuitFailed = "웬들 모임을 종료하지 못했습니다.";

  // Set on the template.
  Engine::Ref<MiboTogetherRoomCellUI> _cellBlueprint;
  Engine::Ref<MiboTogetherRegisterRoomPanel> _registerRoomPanel;
  UI::PageControllerData _pageControllerData;
  Engine::Ref<Engine::Button> _newRoomButton;
  Engine::Ref<Engine::Button> _quitRoomButton;
  bool hasMyRoom = false;

  MiboTogetherUI() = default;
  MiboTogetherUI(const MiboTogetherUI& other)
      : ItemPanelUIBase(other),
        _cellBlueprint(other._cellBlueprint),
        _registerRoomPanel(other._registerRoomPanel),
        _pageControllerData(other._pageControllerData),
        _newRoomButton(other._newRoomButton),
        _quitRoomButton(other._quitRoomButton),
        hasMyRoom(other.hasMyRoom) {}

  // Loads the page (from 0) and returns at once; a newer load drops this one's answer.
  void OnPageChanged(int pageIndex);
  void OnNewRoomButtonClicked();
  void OnQuitRoomButtonClicked();

 protected:
  MiboTogetherRoomCellUI* UIItemBlueprintComponent() override { return _cellBlueprint.get(); }
  void OnEnable() override;
  void OnDisable() override;
  void BindEvent() override;
  void UnbindEvent() override;

 private:
  static Engine::Task<> LoadPage(Engine::Ref<MiboTogetherUI> self, int pageIndex, Engine::CancellationToken token);
  static Engine::Task<> QuitRoom(Engine::Ref<MiboTogetherUI> self);
  void ApplyPage(int pageIndex, const Network::ResGetGroupRoomListByPage& page);

  std::unique_ptr<UI::MiboCancellationTokenSource> _pageLoad;
  bool applyingPage_ = false;
  Engine::EventHandle pageListener_ = 0, newRoomListener_ = 0, quitRoomListener_ = 0;
};

}  // namespace Plimora
