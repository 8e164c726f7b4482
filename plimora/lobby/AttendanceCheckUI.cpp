/*
 * Shows the attendance card with the stamps of the current run and reports its closing through
 * OnClose.
 */
#include "plimora/lobby/AttendanceCheckUI.h"


namespace Plimora {

void AttendanceCheckUI::Init(int day) {
  AttendanceCheck(day);
  if (attendanceUI) attendanceUI->SetActive(true);
  if (_openAni) _openAni->OpenWindow();
}

void AttendanceCheckUI::AttendanceCheck(int day) {
  if (!dailyCheck) return;
  const int count = dailyCheck->childCount();
  // Clearing all stamps first lets the count fall between calls, as from day 6 to day 7.
  for (int i = 0; i < count; ++i) dailyCheck->GetChild(i)->gameObject()->SetActive(false);
  // C++'s remainder keeps the sign of day, so a day before the run (-1) marks nothing.
  const int r = day % kDaysPerRun;
  // Day 8 gives r = 1 and marks two stamps; count guards a template with fewer children.
  for (int i = 0; i <= r && i < count; ++i) dailyCheck->GetChild(i)->gameObject()->SetActive(true);
}

void AttendanceCheckUI::OnCloseButtonClicked() {
  // Listeners run while the card is still active.
  OnClose.Invoke();
  gameObject()->SetActive(false);
}

int AttendanceCheckUI::MarkedCount() const {
  int marked = 0;
  if (!dailyCheck) return marked;
  for (int i = 0; i < dailyCheck->childCount(); ++i)
    if (dailyCheck->GetChild(i)->gameObject()->activeSelf()) ++marked;
  return marked;
}

}  // namespace Plimora
