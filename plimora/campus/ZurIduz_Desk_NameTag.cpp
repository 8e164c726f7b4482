/*
 * Puts a name and a team into two labels and shows showTarget for showTime seconds. The desk path
 * reads the occupant from the desk UI on the parent, the memo path asks the backend for a user;
 * both set the texts and then call ShowNameTag. _timer is shared by the routines: above zero it
 * tells a new one that another is already counting.
 */
#include "plimora/campus/ZurIduz_Desk_NameTag.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/ui/RichTextMarkup.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/campus/ZurIduzDeskUI.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {

void ZurIduz_Desk_NameTag::DeskNameTagInit() {
  Engine::Transform* parent = transform()->parent();
  // Only the direct parent is searched; without a desk UI there, OnClickDeskNameTag does nothing.
  _deskUI = parent ? parent->GetComponent<ZurIduzDeskUI>() : nullptr;
}

void ZurIduz_Desk_NameTag::OnClickDeskNameTag() {
  // Mixing in nullopt makes the conditional yield a temporary optional, which the const reference
  // keeps alive to the end of the function.
  const auto& occupant = _deskUI ? _deskUI->Get_User_info() : std::nullopt;
  if (!occupant) return;
  SetTextTartgetInfo(occupant->employeeInformation.employeeName, occupant->teamInformation.organizationTeamName);
  ShowNameTag();
}

void ZurIduz_Desk_NameTag::OnClickMemoNameTag(const std::string& seqNo) {
  Network::NetworkManager::Instance()->GetUserOrgInformationBySeqNo(
      seqNo,
      [self = Engine::Ref<ZurIduz_Desk_NameTag>(this)](const Network::GetUserOrgInfoResult& answer) {
        if (!self || answer.userOrgInformationList.empty()) return;
        const Network::UserOrganizationInfo& user = answer.userOrgInformationList.front();
        self->SetTextTartgetInfo(user.employeeInformation.employeeName, user.teamInformation.organizationTeamName);
        self->ShowNameTag();
      },
      {});
}

void ZurIduz_Desk_NameTag::SetTextTartgetInfo(const std::string& name, const std::string& team) {
  // Escaped so that markup characters in a name appear as plain text.
  if (tagName) tagName->SetText(Engine::RichTextMarkup::Escape(name));
  if (tagInfo) tagInfo->SetText(Engine::RichTextMarkup::Escape(team));
}

void ZurIduz_Desk_NameTag::ShowNameTag() {
  if (!gameObject()->activeInHierarchy()) {
    Engine::Debug::LogWarning("[ZurIduz_Desk_NameTag] the tag's plate is hidden");
    return;
  }
  StartCoroutine(ShowRoutine());
}

// A second routine only restarts the count of the one already running.
Engine::Routine ZurIduz_Desk_NameTag::ShowRoutine() {
  // Setting the shared count back to 0 prolongs the running routine: a second show 3 seconds in
  // hides the tag at about 7 seconds instead of 4.
  if (_timer > 0) {
    _timer = 0;
    co_return;
  }
  if (showTarget) showTarget->SetActive(true);
  for (;;) {
    // Counting before the first wait normally lifts _timer above zero at once, which is how a
    // later show recognises this routine.
    _timer += Engine::Time::deltaTime();
    if (_timer >= showTime) break;
    co_await Engine::NextFrame();
  }
  if (showTarget) showTarget->SetActive(false);
  // Left above zero, the count would send the next show into the restart branch, and the target
  // would not be turned on.
  _timer = 0;
}

void ZurIduz_Desk_NameTag::OnDisable() {
  // A stopped routine does not reach its own reset, so the count has to be cleared here as well.
  _timer = 0;
  if (showTarget) showTarget->SetActive(false);
}

ZurIduz_Desk_NameTag* ZurIduz_Desk_NameTag::BuildTemplate(Engine::Transform* plate) {
  namespace Build = UI::UIBuild;
  Engine::RectTransform* rect = Build::Child("NameTag", plate, {360, 160}, {0, 150});
  auto* tag = rect->gameObject()->AddComponent<ZurIduz_Desk_NameTag>();
  Engine::RectTransform* panel = Build::StretchChild("TagPanel", rect);
  Build::Frame(*panel->gameObject(), Engine::Color(1, 1, 1, 0.95f));
  tag->tagName = Build::MakeLabel("TagName", panel, "", {340, 70}, 40);
  tag->tagName->rectTransform()->SetAnchoredPosition({0, 30});
  tag->tagInfo = Build::MakeLabel("TagInfo", panel, "", {340, 60}, 30);
  tag->tagInfo->rectTransform()->SetAnchoredPosition({0, -40});
  // Only the inner panel is hidden; the tag's own object stays active, so it can still start the
  // routine that shows the panel.
  panel->gameObject()->SetActive(false);
  tag->showTarget = panel->gameObject();
  return tag;
}

}  // namespace Plimora
