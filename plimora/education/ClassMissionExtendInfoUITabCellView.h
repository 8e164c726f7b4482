// ClassMissionExtendInfoUITabCellView: the class-mission panel opened from the small mission panel's
// info button: the playable missions of the class as tabs, five a page, exactly one on; switching a
// tab on raises OnSelectedMissionTab with its mission, which the template binds to the ranking
// beside the tabs. A managed panel owned by its GameObject; main thread only.
//
//   auto* tabs = PlimoraUIManager::Instance().RequestGetUI<ClassMissionExtendInfoUITabCellView>(true);
//   tabs->SelectMission(missionId);
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIEvent.h"
#include "plimora/education/ClassMission.h"
#include "plimora/education/ClassMissionExtendInfoUITabCell.h"
#include "plimora/ui/ItemPanelUIBase.h"
#include "plimora/ui/PageControllerV2.h"

namespace Plimora {

class ClassMissionExtendInfoUITabCellView : public UI::ItemPanelUIBase<ClassMissionExtendInfoUITabCell> {
 public:
  static constexpr const char* kPanelName = "ClassMissionExtendInfoUI";

  // Set on the template.
  Engine::Ref<UI::PageControllerV2> _pageController;
  Engine::Ref<ClassMissionExtendInfoUITabCell> _itemBlueprint;
  int _itemCountPerPage = 5;
  Engine::UIEvent<std::int32_t> OnSelectedMissionTab;

  ClassMissionExtendInfoUITabCellView() = default;
  ClassMissionExtendInfoUITabCellView(const ClassMissionExtendInfoUITabCellView& other)
      : ItemPanelUIBase(other),
        _pageController(other._pageController),
        _itemBlueprint(other._itemBlueprint),
        _itemCountPerPage(other._itemCountPerPage),
        OnSelectedMissionTab(other.OnSelectedMissionTab) {}

  const std::vector<ClassMission>& MissionList() const { return missionList; }
  void LoadMissions();
  void OnPageChanged(int pageIndex);
  void SelectMission(std::int32_t missionId);

  // The panel with its tabs and, beside them, the ranking of the selected mission.
  static void BuildTemplate(Engine::GameObject& root);

 protected:
  ClassMissionExtendInfoUITabCell* UIItemBlueprintComponent() override { return _itemBlueprint.get(); }
  void OnAssignedUIItem(ClassMissionExtendInfoUITabCell* cell) override;
  void OnDestroyedUIItem(ClassMissionExtendInfoUITabCell* cell) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Switches the tab on, or raises the selection again when it already is.
  void SelectTab(std::size_t index);

  std::vector<ClassMission> missionList;
  Engine::EventHandle _pageListener = 0;
};

}  // namespace Plimora
