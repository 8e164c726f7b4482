// RERoomListUI: the class list page: the open classes of one school, page by page; a teacher also
// gets the new-class button, off inside a class. The listed school is the user's own each time the
// page is enabled, or the one picked in the school search; without any school the list stays empty
// and asks for a search. A newer page request drops the answer of an older one. Owned by its
// GameObject inside the class list panel; main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "plimora/education/RERoomListCellData.h"
#include "plimora/education/RERoomListCellUI.h"
#include "plimora/ui/ItemPanelUIBase.h"
#include "plimora/ui/PageControllerData.h"

namespace Plimora {

class RERoomListManagerUI;

class RERoomListUI : public UI::ItemPanelUIBase<RERoomListCellUI, RERoomListCellData> {
 public:
  static constexpr const char* kClassTypeCode = "8001";
  static constexpr const char* kNoSchoolText = "학교를 검색해 주세요.";

  // Set on the template.
  Engine::Ref<RERoomListCellUI> _cellBlueprint;
  Engine::Ref<Engine::Text> schoolNameText;
  UI::PageControllerData _pageControllerData;
  Engine::Ref<Engine::Button> _newRoomButton;

  RERoomListUI() = default;
  RERoomListUI(const RERoomListUI& other)
      : ItemPanelUIBase(other), _cellBlueprint(other._cellBlueprint), schoolNameText(other.schoolNameText),
        _pageControllerData(other._pageControllerData), _newRoomButton(other._newRoomButton) {}

  const std::string& SchoolId() const { return _schoolId; }
  // Empty texts keep what is shown; the first page of the school follows.
  void RefreshList(const std::string& schoolId, const std::string& schoolName);
  Engine::Task<> OnPageChanged(int pageIndex);
  void SetVisibleNewRoomButton();

  // Bound on the template.
  void OnSearchSchoolButtonClicked();
  void OnNewRoomButtonClicked();

 protected:
  RERoomListCellUI* UIItemBlueprintComponent() override { return _cellBlueprint.get(); }
  void OnCreateUIItem(RERoomListCellUI* cell) override { cell->gameObject()->SetActive(true); }
  void Init() override;
  void BindEvent() override;
  void UnbindEvent() override;

 private:
  static Engine::Task<> LoadPage(Engine::Ref<RERoomListUI> self, int pageIndex);
  void ShowNoPages();
  // Sets the page controller without hearing the change it raises.
  void ShowPages(int pageCount, int pageIndex);

  Engine::Ref<RERoomListManagerUI> _manager;
  std::string _schoolId;
  std::uint64_t _pageRequest = 0;
  bool _settingPages = false;
  Engine::EventHandle _pageListener = 0;
};

}  // namespace Plimora
