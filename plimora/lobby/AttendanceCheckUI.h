// AttendanceCheckUI: the daily attendance card of the lobby's start popups: a row of seven day
// stamps, as many marked as days visited in the current seven-day run, opened with an animation;
// its close event tells the opener the user is done. Made from "_Local/Blueprints/UI/AttendanceCheck";
// owned by its GameObject; main thread only.
//
//   card->Init(daysVisited - 1);
//   card->OnClose.Add([] { ... });
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "plimora/ui/NotificationPanel.h"

namespace Plimora {

class AttendanceCheckUI : public Engine::Behaviour {
 public:
  static constexpr const char* kBlueprint = "_Local/Blueprints/UI/AttendanceCheck";
  static constexpr int kDaysPerRun = 7;

  // Set on the template: the marks of day 1 to day 7 in child order, the card, its opening panel.
  Engine::Ref<Engine::Transform> dailyCheck;
  Engine::Ref<Engine::GameObject> attendanceUI;
  Engine::Ref<UI::NotificationPanel> _openAni;

  Engine::Event<> OnClose;

  AttendanceCheckUI() = default;
  // Listeners belong to the original.
  AttendanceCheckUI(const AttendanceCheckUI& other)
      : Engine::Behaviour(other), dailyCheck(other.dailyCheck), attendanceUI(other.attendanceUI),
        _openAni(other._openAni) {}

  // day: zero-based index of today in the run; marks, shows the card and plays its opening.
  void Init(int day);
  // Marks r + 1 stamps for r = day % 7 (sign of day); none when r is negative.
  void AttendanceCheck(int day);
  void OnCloseButtonClicked();
  // The marks shown now.
  int MarkedCount() const;
};

}  // namespace Plimora
