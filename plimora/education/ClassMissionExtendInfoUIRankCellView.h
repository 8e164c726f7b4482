// ClassMissionExtendInfoUIRankCellView: the ranking of the selected class mission: the class's
// participants in the backend's order, ten a page, how many completed it, and the teacher only while
// the teacher toggle is on. The list is fetched once per selected mission; one that arrives after
// another mission was selected is dropped. A list panel inside the mission tabs' panel, owned by its
// GameObject; main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "plimora/backend/EducationRecords.h"
#include "plimora/education/ClassMissionExtendInfoUIRankCell.h"
#include "plimora/ui/ItemPanelUIBase.h"
#include "plimora/ui/PageControllerV2.h"

namespace Plimora {

class ClassMissionExtendInfoUIRankCellView
    : public UI::ItemPanelUIBase<ClassMissionExtendInfoUIRankCell, ClassMissionExtendInfoUIRankCellData> {
 public:

  // Set on the template.
  Engine::Ref<UI::PageControllerV2> _pageController;
  Engine::Ref<ClassMissionExtendInfoUIRankCell> _itemBlueprint;
  Engine::Ref<Engine::Toggle> _toggleTeacherView;
  Engine::Ref<Engine::RichTextLabel> _missionName;
  Engine::Ref<Engine::RichTextLabel> _missionDescription;
  Engine::Ref<Engine::Text> _completeCount;
  Engine::Ref<Engine::Text> _totalCount;
  int _itemCountPerPage = 10;

  ClassMissionExtendInfoUIRankCellView() = default;
  ClassMissionExtendInfoUIRankCellView(const ClassMissionExtendInfoUIRankCellView& other)
      : ItemPanelUIBase(other),
        _pageController(other._pageController),
        _itemBlueprint(other._itemBlueprint),
        _toggleTeacherView(other._toggleTeacherView),
        _missionName(other._missionName),
        _missionDescription(other._missionDescription),
        _completeCount(other._completeCount),
        _totalCount(other._totalCount),
        _itemCountPerPage(other._itemCountPerPage) {}

  std::int32_t MissionId() const { return _missionId; }
  void SetClassMission(std::int32_t missionId);
  void OnToggleTeacherView(bool isOn);
  void OnPageChanged(int pageIndex);

 protected:
  ClassMissionExtendInfoUIRankCell* UIItemBlueprintComponent() override { return _itemBlueprint.get(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  static Engine::Task<> LoadPage(Engine::Ref<ClassMissionExtendInfoUIRankCellView> self, int pageIndex);
  void ShowPage(int pageIndex);

  std::int32_t _missionId = 0;
  std::optional<Network::ResGetClassMissionList> _result;
  // Counts page requests, so that only the newest shows its page.
  int _pageRequest = 0;
  Engine::EventHandle _pageListener = 0;
};

}  // namespace Plimora
