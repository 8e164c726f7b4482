// ConnectClassMissionPopupCellView: the list of the link popup ("ConnectClassMissionPopup"): the
// town's missions, newest first, five a page, each linkable to the end point being edited. Taking a
// mission that another end point holds asks first. A managed panel owned by its GameObject; main
// thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "plimora/education/ConnectClassMissionPopupCell.h"
#include "plimora/education/EndClassMissionObject.h"
#include "plimora/ui/ItemPanelUIBase.h"
#include "plimora/ui/MiboCancellationTokenSource.h"
#include "plimora/ui/PageControllerV2.h"

namespace Plimora {

class StartClassMissionObject;

class ConnectClassMissionPopupCellView : public UI::ItemPanelUIBase<ConnectClassMissionPopupCell> {
 public:
  static constexpr const char* kPopupName = "ConnectClassMissionPopup";
  static constexpr int ItemCountPerPage = 5;
  static constexpr const char* kRelinkQuestion = "다른 도착점과 연결된 미션입니다.\n연결을 변경하시겠습니까?";
  static constexpr const char* kNoStartPoint = "이 마을에 출발점이 없는 미션입니다.";

  // Set on the template.
  Engine::Ref<UI::PageControllerV2> _pageController;
  Engine::Ref<ConnectClassMissionPopupCell> _itemBlueprint;

  ConnectClassMissionPopupCellView() = default;
  ConnectClassMissionPopupCellView(const ConnectClassMissionPopupCellView& other)
      : ItemPanelUIBase(other), _pageController(other._pageController), _itemBlueprint(other._itemBlueprint) {}

  void Initialize(EndClassMissionObject* endClassMissionObject);
  EndClassMissionObject* ClassMissionObject() const { return classMissionObject.get(); }
  void OnPageChanged(int pageIndex);
  void OnSelectItem(std::int32_t missionId);
  Engine::Task<> ConnectMission(StartClassMissionObject* startClassMissionObject);

 protected:
  ConnectClassMissionPopupCell* UIItemBlueprintComponent() override { return _itemBlueprint.get(); }
  void OnAssignedUIItem(ConnectClassMissionPopupCell* cell) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static Engine::Task<> LoadPage(Engine::Ref<ConnectClassMissionPopupCellView> self, int pageIndex);
  static Engine::Task<> RunConnect(Engine::Ref<ConnectClassMissionPopupCellView> self,
                                   Engine::Ref<StartClassMissionObject> start);

  Engine::Ref<EndClassMissionObject> classMissionObject;
  std::unique_ptr<UI::MiboCancellationTokenSource> _pageLoad;
  Engine::EventHandle _pageListener = 0;
};

}  // namespace Plimora
