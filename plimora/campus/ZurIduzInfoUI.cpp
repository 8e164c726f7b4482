/*
 * Builds the profile popup and runs it from a tap to its end. Show either turns a viewer without
 * an organisation away at once or starts a lookup, whose answer or failure picks one of four
 * views. All these paths end in Run, which starts the fade routine. The flag _canShowOrgInfo ties
 * them together: it is cleared before the lookup or in Run and set again only at the routine's
 * end, so a new path that clears it must also reach Run.
 */
#include "plimora/campus/ZurIduzInfoUI.h"

#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/ui/RichTextMarkup.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/campus/OrganizationCode.h"
#include "plimora/campus/OrganizationManager.h"
#include "plimora/ui/SkinSprite.h"
#include "plimora/ui/UIBuild.h"
#include "plimora/ui/UISkin.h"

namespace Plimora {
namespace {

namespace Build = UI::UIBuild;

// A null text makes an empty view that the caller fills itself, as the profile view needs. Views
// start hidden, and ShowOnly later turns on the chosen one.
Engine::GameObject* View(const char* name, Engine::Transform* parent, const char* text) {
  Engine::RectTransform* view = Build::StretchChild(name, parent);
  if (text) Build::MakeLabel("Text", view, text, {560, 120});
  view->gameObject()->SetActive(false);
  return view->gameObject();
}

}  // namespace

ZurIduzInfoUI* ZurIduzInfoUI::BuildTemplate(Engine::Transform* parent) {
  Engine::RectTransform* rect = Build::Child("ZurIduzInfoUI", parent, {600, 260}, {0, 200});
  Build::Frame(*rect->gameObject(), Engine::Color(1, 1, 1, 0.95f));
  auto* popup = rect->gameObject()->AddComponent<ZurIduzInfoUI>();
  // The group sits on the popup's root, so a single alpha fades the frame and whichever view is
  // on.
  popup->_orgInfo = rect->gameObject()->AddComponent<Engine::CanvasGroup>();
  popup->_infoObj = View("InfoObj", rect, nullptr);
  Engine::Transform* info = popup->_infoObj->transform();
  popup->_realNameText = Build::MakeLabel("RealName", info, "", {560, 70});
  popup->_realNameText->rectTransform()->SetAnchoredPosition({0, 80});
  popup->_teamNameText = Build::MakeLabel("TeamName", info, "", {560, 60});
  Engine::RectTransform* icon = Build::Child("StatusIcon", info, {60, 60}, {-140, -80});
  popup->_statueImg = Build::Fill(*icon->gameObject(), UI::UISkin::kPaper);
  popup->_statusText = Build::MakeLabel("StatusText", info, "", {300, 60});
  popup->_statusText->rectTransform()->SetAnchoredPosition({40, -80});
  // The names run from "WorkStatus0" to "WorkStatus6", so a picture's number is its icon index.
  for (std::size_t i = 0; i < popup->_statusIcons.size(); ++i)
    popup->_statusIcons[i] = UI::UISkin::IconPath("WorkStatus" + std::to_string(i));
  popup->_hideObj = View("HideObj", rect, "비공개 프로필입니다.");
  popup->_noObj = View("NoObj", rect, "직원 정보를 찾을 수 없습니다.");
  popup->_notOrgObj = View("NotOrgObj", rect, "조직에 소속된 직원만 볼 수 있습니다.");
  rect->gameObject()->SetActive(false);
  return popup;
}

void ZurIduzInfoUI::Show(const std::string& userSeqNo) {
  if (!_canShowOrgInfo) return;
  if (!OrganizationManager::Instance()->HasOrg()) {
    ShowCannotInfo();
    return;
  }
  // A lookup's answer holds the popup as well, so a second tap before it waits.
  _canShowOrgInfo = false;
  // The answer can come after the popup is destroyed, so the callbacks hold a Ref and do nothing
  // once it is empty.
  Engine::Ref<ZurIduzInfoUI> self(this);
  Network::NetworkManager::Instance()->GetUserOrgInformationBySeqNo(
      userSeqNo,
      [self](const Network::GetUserOrgInfoResult& answer) {
        if (self) self->StartShow(answer);
      },
      [self] {
        if (self) self->OnFailSearchUser();
      });
}

void ZurIduzInfoUI::StartShow(const Network::GetUserOrgInfoResult& answer) {
  const auto& list = answer.userOrgInformationList;
  if (list.empty()) {
    // A successful answer without the user reads as not found.
    OnFailSearchUser();
    return;
  }
  const Network::UserOrganizationInfo& user = list.front();
  // Only an exact "Y" opens the profile; an empty or any other value shows the closed look.
  if (user.workInformation.userInformationOpenYn == "Y") {
    // Names come from the backend and may hold markup characters, so they are escaped to appear as
    // typed.
    if (_realNameText) _realNameText->SetText(Engine::RichTextMarkup::Escape(user.employeeInformation.employeeName));
    if (_teamNameText) _teamNameText->SetText(Engine::RichTextMarkup::Escape(user.teamInformation.organizationTeamName));
    SetIcon(user.workInformation.userWorkStatusCode, user.workInformation.userWorkStatusCodeName);
    ShowOnly(_infoObj.get());
  } else {
    ShowOnly(_hideObj.get());
  }
  Run();
}

void ZurIduzInfoUI::OnFailSearchUser() {
  ShowOnly(_noObj.get());
  Run();
}

void ZurIduzInfoUI::ShowCannotInfo() {
  ShowOnly(_notOrgObj.get());
  Run();
}

// Goes through all four views, so the one left from the last run is switched off in the same pass.
// Unset views are skipped.
void ZurIduzInfoUI::ShowOnly(Engine::GameObject* view) {
  for (Engine::GameObject* each : {_infoObj.get(), _hideObj.get(), _noObj.get(), _notOrgObj.get()})
    if (each) each->SetActive(each == view);
}

void ZurIduzInfoUI::SetIcon(const std::string& code, const std::string& name) {
  if (_statusText) _statusText->SetText(Engine::RichTextMarkup::Escape(name));
  const std::optional<int> index = OrganizationCode::IconIndex(code);
  if (!index || !_statueImg) return;
  // The index is not checked against the array, so IconIndex must stay within 0 to 6 for the seven
  // pictures.
  _statusIconPath = _statusIcons[static_cast<std::size_t>(*index)];
  UI::SkinSprite::Name(*_statueImg, _statusIconPath);
}

// Clears the flag here too, because the path without an organisation comes straight from Show
// without a lookup. Alpha is set to 0 before the object is activated, so the popup does not flash
// up ahead of its fade.
void ZurIduzInfoUI::Run() {
  _canShowOrgInfo = false;
  if (_orgInfo) _orgInfo->SetAlpha(0);
  gameObject()->SetActive(true);
  StartCoroutine(ShowRoutine());
}

// Both fades change alpha by one per second. The rise uses the elapsed seconds as alpha, which
// fits only while kFadeSeconds is 1; the fall counts from 1 to 0 and does not read that constant.
Engine::Routine ZurIduzInfoUI::ShowRoutine() {
  float alpha = 0;
  for (float elapsed = 0; elapsed < kFadeSeconds; elapsed += Engine::Time::deltaTime()) {
    alpha = elapsed;
    if (_orgInfo) _orgInfo->SetAlpha(alpha);
    co_await Engine::NextFrame();
  }
  // The loop stops without having set a full 1, for example after 0.98, so the end value is set
  // here; the fade-out does the same with 0.
  if (_orgInfo) _orgInfo->SetAlpha(1);
  co_await Engine::WaitForSeconds(kHoldSeconds);
  for (alpha = 1; alpha > 0; alpha -= Engine::Time::deltaTime()) {
    if (_orgInfo) _orgInfo->SetAlpha(alpha);
    co_await Engine::NextFrame();
  }
  if (_orgInfo) _orgInfo->SetAlpha(0);
  gameObject()->SetActive(false);
  // No wait comes between hiding and this line, so a popup that is free again is also hidden.
  _canShowOrgInfo = true;
}

}  // namespace Plimora
