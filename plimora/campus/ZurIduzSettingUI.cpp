/*
 * Lets the user edit a work status and an open flag locally and hands them to OrganizationManager
 * only on closing. Show copies the record into the widgets and keeps both values as a baseline;
 * the open and closed buttons change just the local flag and its highlight; the close handler
 * compares the current choice with the baseline. BuildTemplate creates the widgets and binds the
 * handlers.
 */
#include "plimora/campus/ZurIduzSettingUI.h"

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/RichTextMarkup.h"
#include "plimora/campus/OrganizationCode.h"
#include "plimora/campus/OrganizationManager.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

namespace Build = UI::UIBuild;

// Binds a button to a member function of the panel. The Ref is tested at each click, so a click
// that comes after the panel is gone does nothing.
template <class Action>
void OnClick(Engine::Button* button, ZurIduzSettingUI* panel, Action action) {
  button->onClick.AddPersistentListener([self = Engine::Ref<ZurIduzSettingUI>(panel), action] {
    if (self) (self.get()->*action)();
  });
}

UI::HighlightButton* OpenStateButton(const char* name, Engine::Transform* parent, const char* caption, float x) {
  Engine::Button* button = Build::MakeButton(name, parent, caption, {260, 100}, {x, -60});
  auto* highlight = button->gameObject()->AddComponent<UI::HighlightButton>();
  highlight->_button = button;
  highlight->isSetHighlightListener = false;
  Engine::RectTransform* mark = Build::StretchChild("Highlight", button->transform());
  // The overlay covers the whole button, so it must not take the pointer hits itself.
  Build::Fill(*mark->gameObject(), Engine::Color(0.3f, 0.49f, 0.94f, 0.5f))->SetRaycastTarget(false);
  highlight->highlightObj = mark->gameObject();
  highlight->normalObj = Build::StretchChild("Normal", button->transform())->gameObject();
  return highlight;
}

}  // namespace

ZurIduzSettingUI* ZurIduzSettingUI::BuildTemplate(Engine::Transform* parent) {
  Engine::RectTransform* rect = Build::Child("ZurIduzSettingUI", parent, {1000, 700});
  Build::Fill(*rect->gameObject(), Engine::Color(1, 1, 1, 0.97f));
  Build::MakeLabel("Title", rect, "내 정보", {800, 90})->rectTransform()->SetAnchoredPosition({0, 280});
  auto* panel = rect->gameObject()->AddComponent<ZurIduzSettingUI>();
  panel->_teamName = Build::MakeLabel("TeamName", rect, "", {800, 80});
  panel->_teamName->rectTransform()->SetAnchoredPosition({0, 180});
  Engine::RectTransform* status = Build::Child("StatusDropdown", rect, {500, 90}, {0, 70});
  Build::Frame(*status->gameObject(), Engine::Color::white());
  panel->_statusDropdown = status->gameObject()->AddComponent<Engine::Dropdown>();
  panel->_statusDropdown->SetCaptionText(Build::MakeLabel("Label", status, "", {460, 80}));
  Engine::RectTransform* list = Build::Child("Template", status, {500, 720}, {0, -400});
  list->gameObject()->SetActive(false);
  panel->_statusDropdown->SetTemplate(list);
  panel->_OnOffBtns[0] = OpenStateButton("OpenButton", rect, "공개", -150);
  panel->_OnOffBtns[1] = OpenStateButton("CloseStateButton", rect, "비공개", 150);
  OnClick(panel->_OnOffBtns[0]->button(), panel, &ZurIduzSettingUI::OnClickChangeOpenStateOnBtn);
  OnClick(panel->_OnOffBtns[1]->button(), panel, &ZurIduzSettingUI::OnClickChangeOpenStateOffBtn);
  OnClick(Build::MakeButton("CloseButton", rect, "닫기", {300, 100}, {0, -260}), panel,
          &ZurIduzSettingUI::OnClickCloseBtn);
  // Show returns at once on an active panel, so the panel has to start hidden to accept its first
  // record.
  rect->gameObject()->SetActive(false);
  return panel;
}

void ZurIduzSettingUI::Show(const Network::UserOrganizationInfo& info) {
  // A second call while the panel is up would overwrite the user's unsaved choices and the
  // baseline.
  if (gameObject()->activeSelf()) return;
  const Network::WorkInfo& work = info.workInformation;
  _openState = work.userInformationOpenYn == "Y";
  // Escaping makes markup characters in a team name appear as text instead of acting as tags.
  if (_teamName) _teamName->SetText(Engine::RichTextMarkup::Escape(info.teamInformation.organizationTeamName));
  UpdateOpenStateBtn();
  UpdateStatus(work.userWorkStatusCode);
  gameObject()->SetActive(true);
  // The baseline for OnClickCloseBtn, in the record's own strings, so closing can tell an edit
  // from a visit without one.
  _lastOpneState = work.userInformationOpenYn;
  _lastStatusCode = work.userWorkStatusCode;
}

void ZurIduzSettingUI::OnClickChangeOpenStateOnBtn() {
  _openState = true;
  UpdateOpenStateBtn();
}

void ZurIduzSettingUI::OnClickChangeOpenStateOffBtn() {
  _openState = false;
  UpdateOpenStateBtn();
}

void ZurIduzSettingUI::UpdateOpenStateBtn() {
  // The two indexes are mirrored: an open profile highlights element 0 and resets element 1, a
  // closed one the reverse.
  UI::HighlightButton* shown = _OnOffBtns[_openState ? 0 : 1].get();
  UI::HighlightButton* other = _OnOffBtns[_openState ? 1 : 0].get();
  if (shown) shown->ChangeToHighlight();
  if (other) other->ChangeToNormalBtn();
}

void ZurIduzSettingUI::InitDropdown() {
  // The options are appended, so a second run would list each status twice. A missing dropdown
  // leaves the flag unset, and a later call can still fill it.
  if (_isDropdownInited || !_statusDropdown) return;
  std::vector<std::string> texts;
  // The options follow the order of the table, since the selected index is turned back into a code
  // on closing.
  for (const OrganizationCode::WorkStatus& status : OrganizationCode::kWorkStatuses)
    texts.emplace_back(status.dropdownText);
  _statusDropdown->AddOptions(texts);
  _isDropdownInited = true;
}

void ZurIduzSettingUI::UpdateStatus(const std::string& code) {
  InitDropdown();
  // Selecting the record's status is not a user's choice, so the value listeners are not told.
  if (_statusDropdown) _statusDropdown->SetValueWithoutNotify(OrganizationCode::DropdownIndex(code).value_or(0));
}

void ZurIduzSettingUI::OnClickCloseBtn() {
  const std::string code(OrganizationCode::CodeOfDropdownIndex(_statusDropdown ? _statusDropdown->value() : 0));
  const std::string flag = _openState ? "Y" : "N";
  // One difference is enough to send both values: opened with 3501 and Y, a click on the closed
  // button alone sends 3501 and N. Off and on again ends at Y and sends nothing. The panel hides
  // without waiting for the answer.
  if (flag != _lastOpneState || code != _lastStatusCode)
    OrganizationManager::Instance()->UpdateMyOrganizationInfo(code, flag);
  gameObject()->SetActive(false);
}

}  // namespace Plimora
