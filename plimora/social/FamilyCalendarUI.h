// FamilyCalendarUI: the family calendar: a month of the family's events from the backend (kept by
// the member service), their days marked, the selected day's events with their kind icons, adding
// through the add panel and deleting the ticked events. Opened from the main menu, the home's
// calendar button or the home's calendar prop, which it shows again on closing. Made from the
// "Blueprints/UI/Canvas/CalendarUI" template by MemberManager::CreateCalendarUI and destroyed by
// Close; owned by its GameObject; main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "plimora/backend/NetworkManagerResults.h"
#include "plimora/social/CalendarIcon.h"
#include "plimora/social/FamilyScheduleElement.h"
#include "plimora/social/ScheduleAddUI.h"
#include "plimora/social/ScheduleCalendarUI.h"

namespace Plimora {

class FamilyCalendarUI : public ScheduleCalendarUI {
 public:
  static constexpr const char* CALENDAR_UI = "Blueprints/UI/Canvas/CalendarUI";
  static constexpr const char* kMenuCode = "2228";

  // Set on the template.
  Engine::Ref<ScheduleAddUI> _addUI;

  FamilyCalendarUI() = default;
  FamilyCalendarUI(const FamilyCalendarUI& other);

  // Made from the template, bound to the prop when there is one; null when the template is missing.
  static FamilyCalendarUI* Create(CalendarIcon* icon);
  // The template and its cell's (CalendarBlueprints.cpp).
  static void RegisterTemplate();

  void AssignCalendarIcon(CalendarIcon* icon) { _icon = icon; }
  // The prop the calendar is bound to; null when it was opened without one.
  CalendarIcon* Icon() const { return _icon.get(); }
  const std::vector<Engine::Ref<FamilyScheduleElement>>& ScheduleElements() const { return _familyscheduleElements; }

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnDestroy() override;

  void UpdateScheduler(const Network::FamilyScheduleResult& result);
  void SetScheduler(const Network::FamilyScheduleResult& result);
  void OnSuccessAddSchedule(const Network::FamilyScheduleResult& result);
  void Close() override;

 protected:
  float ONE_CELL_HEIGHT() const override { return 124; }
  float CELL_SPACING() const override { return 24; }
  void OnFinishCreatDate() override;
  void CreateScheduleElements() override;
  void DeleteScheduler() override;
  void AddScheduler() override;
  void UpdateDeleteBtn() override;
  void LoadScheduleAndAssignToCalendar() override;

 private:
  void CreateFamilySchduleElement(const Network::FamilyScheduleData& event);
  void OnDeletedSchedule(const std::string& familyEventSeqNo);
  bool AnyElementActive() const;
  std::string SelectedDateText() const;

  std::vector<Engine::Ref<FamilyScheduleElement>> _familyscheduleElements;
  Engine::Ref<CalendarIcon> _icon;
  Engine::EventHandle _addHandle = 0;
};

}  // namespace Plimora
