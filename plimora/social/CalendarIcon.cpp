/*
 * Builds the calendar prop's face on a furniture template and drives it at run time. BuildFace
 * stores the texts and button in the CalendarIcon component that must already sit on the root.
 * Awake then wires the button and rests the animator, and Start writes the date once. Starting and
 * finishing an interaction toggle the prop's own button and switch the shared
 * HomeInteractionBtnGroup in step.
 */
#include "plimora/social/CalendarIcon.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/WallClock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "plimora/social/CalendarDefine.h"
#include "plimora/ui/HomeInteractionBtnGroup.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {

void CalendarIcon::BuildFace(Engine::GameObject& root, float height) {
  namespace FB = UI::UIBuild;
  auto* icon = root.GetComponent<CalendarIcon>();
  Engine::GameObject* face = Engine::GameObject::Create("Face", root.transform());
  FB::Place(*face, {200, 260});
  face->transform()->SetLocalPosition({0, height + 0.4f, 0});
  // At this scale the 200 by 260 canvas measures 2 by 2.6 units in the root's space.
  face->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
  face->AddComponent<Engine::Canvas>()->SetRenderMode(Engine::RenderMode::WorldSpace);
  face->AddComponent<Engine::GraphicRaycaster>();
  FB::Fill(*face, Engine::Color::white())->SetRaycastTarget(false);
  icon->_month = FB::MakeLabel("MonthText", face->transform(), "", {200, 60}, 40);
  icon->_month->rectTransform()->SetAnchoredPosition({0, 90});
  icon->_month->SetColor(Engine::Color(0.9f, 0.3f, 0.3f, 1));
  icon->_day = FB::MakeLabel("DayText", face->transform(), "", {200, 120}, 90);
  icon->_day->SetColor(Engine::Color::black());
  icon->_interactionBtn = FB::MakeButton("InteractionBtn", face->transform(), "달력", {180, 70}, {0, -180});
  icon->_interactionBtn->gameObject()->SetActive(false);
}

void CalendarIcon::Awake() {
  EditableObject::Awake();
  if (!_animator) _animator = GetComponentInChildren<Engine::Animator>(true);
  // The animator stays off until SetIsBirthday or SetIsAnniversary enables it, which both do
  // before setting their trigger.
  if (_animator) _animator->SetEnabled(false);
  if (_interactionBtn) {
    // The listener holds a Ref, not a bare this, so a click after the prop is gone does nothing.
    Engine::Ref<CalendarIcon> self(this);
    _interactionBtn->onClick.AddListener([self] {
      if (self) self->OnClickInteractionBtn();
    });
  }
  _instance = this;
}

void CalendarIcon::Start() {
  EditableObject::Start();
  const Engine::LocalDateTime today = Engine::WallClock::Today();
  // at() throws for a key outside 1 to 12, so the month must be a calendar month number.
  if (_month) _month->SetText(std::string(CalendarDefine::Month.at(today.month)));
  if (_day) _day->SetText(std::to_string(today.day));
}

void CalendarIcon::ShowOwnButton(bool shown) {
  if (_interactionBtn) _interactionBtn->gameObject()->SetActive(shown);
}

void CalendarIcon::OnStartInteraction() {
  ShowOwnButton(true);
  if (UI::HomeInteractionBtnGroup* group = UI::HomeInteractionBtnGroup::Instance()) group->ShowCalendarBtn();
}

void CalendarIcon::OnFinshInteraction() {
  ShowOwnButton(false);
  if (UI::HomeInteractionBtnGroup* group = UI::HomeInteractionBtnGroup::Instance()) group->ShowHomeEditBtn();
}

void CalendarIcon::ShowInteractionBtn() { ShowOwnButton(true); }

// Hides the prop's own button first, then hands this prop to the group; ShowInteractionBtn brings
// the button back without touching the group.
void CalendarIcon::OnClickInteractionBtn() {
  ShowOwnButton(false);
  if (UI::HomeInteractionBtnGroup* group = UI::HomeInteractionBtnGroup::Instance()) group->ShowFamilyCalendarUI(this);
}

void CalendarIcon::SetIsBirthday() {
  if (!_animator) return;
  _animator->SetEnabled(true);
  _animator->SetTrigger("IsBirthday");
}

void CalendarIcon::SetIsAnniversary() {
  if (!_animator) return;
  _animator->SetEnabled(true);
  _animator->SetTrigger("IsAnniversary");
}

}  // namespace Plimora
