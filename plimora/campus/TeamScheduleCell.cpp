/*
 * Shows one event of the day list and switches between its short and full name. Init stores the
 * event and its shortened name and resets the tick box; from then on each toggle change redraws
 * the text from that stored state.
 */
#include "plimora/campus/TeamScheduleCell.h"

#include "engine/core/GameObject.h"
#include "engine/input/TextUnits.h"
#include "engine/ui/RichTextMarkup.h"
#include "plimora/social/CalendarParts.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

namespace Build = UI::UIBuild;

}  // namespace

void TeamScheduleCell::Awake() {
  if (!_selectToggle) return;
  // The listener holds a reference it checks first, so a change arriving after the cell is gone
  // does nothing.
  _selectToggle->onValueChanged.AddListener([self = Engine::Ref<TeamScheduleCell>(this)](bool) {
    if (self) self->OnClickSelectToggle();
  });
}

void TeamScheduleCell::Init(const Network::TeamEvent& scheduleData, bool shouldSelect) {
  _teamEvent = scheduleData;
  _shortName = ShortName(scheduleData.teamEventName);
  if (_selectToggle) {
    // A reused cell must not carry its old tick over to a new event. Clearing it silently avoids
    // an extra redraw, as UpdateCell below draws once.
    _selectToggle->SetIsOnWithoutNotify(false);
    _selectToggle->gameObject()->SetActive(shouldSelect);
  }
  UpdateCell();
}

void TeamScheduleCell::UpdateCell() { UpdateScheduleContent(); }

void TeamScheduleCell::UpdateScheduleContent() {
  if (!_scheduleContentText) return;
  const std::string& shown = IsSelected() ? _teamEvent.teamEventName : _shortName;
  // Escaping makes markup typed into a name appear as plain text. It comes after the cut, so the
  // limit counts the name's own characters and no escape is split.
  _scheduleContentText->SetText(Engine::RichTextMarkup::Escape(shown));
}

void TeamScheduleCell::OnClickSelectToggle() { UpdateScheduleContent(); }

// A name of STRING_LIMITE characters or more is cut there and dotted.
std::string TeamScheduleCell::ShortName(const std::string& name) {
  if (Engine::TextUnits::Utf16Length(name) < STRING_LIMITE) return name;
  return Engine::TextUnits::TruncateUtf16(name, STRING_LIMITE) + "...";
}

void TeamScheduleCell::BuildTemplate(Engine::GameObject& root) {
  Build::Place(root, {600, 110});
  Build::Fill(root, Engine::Color::white());
  auto* cell = root.AddComponent<TeamScheduleCell>();
  cell->_selectToggle = CalendarParts::BuildTickBox(root.transform(), {-250, 0});
  cell->_scheduleContentText = Build::MakeLabel("ScheduleContentText", root.transform(), "", {460, 90}, 32);
  cell->_scheduleContentText->rectTransform()->SetAnchoredPosition({50, 0});
  cell->_scheduleContentText->SetColor(Engine::Color::black());
}

}  // namespace Plimora
