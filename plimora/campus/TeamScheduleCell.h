// TeamScheduleCell: one team event in the team calendar's day list: its name, cut after
// STRING_LIMITE characters until the cell is ticked, and its tick box for deleting, offered only on
// the own team's calendar. Made from the template kTemplate and pooled by the calendar; owned by its
// GameObject; main thread only.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "plimora/backend/TeamSchedule.h"

namespace Engine {
class GameObject;
}

namespace Plimora {

class TeamScheduleCell : public Engine::Behaviour {
 public:
  static constexpr const char* kTemplate = "Blueprints/UI/TeamScheduleCell";
  static constexpr int STRING_LIMITE = 15;

  // ---- set on the template ----
  Engine::Ref<Engine::Toggle> _selectToggle;
  Engine::Ref<Engine::Text> _scheduleContentText;

  TeamScheduleCell() = default;
  TeamScheduleCell(const TeamScheduleCell& other) = default;

  const std::string& EventSeqNo() const { return _teamEvent.teamEventSeqNo; }
  bool IsSelected() const { return _selectToggle && _selectToggle->isOn(); }
  // The name as the cell shows it while not ticked.
  const std::string& TeamEventName() const { return _shortName; }
  const Network::TeamEvent& Event() const { return _teamEvent; }

  void Awake() override;
  // The tick is cleared, and offered only when the calendar allows deleting.
  void Init(const Network::TeamEvent& scheduleData, bool shouldSelect);
  void UpdateCell();
  void UpdateScheduleContent();
  void OnClickSelectToggle();

  static std::string ShortName(const std::string& name);
  static void BuildTemplate(Engine::GameObject& root);

 private:
  Network::TeamEvent _teamEvent;
  std::string _shortName;
};

}  // namespace Plimora
