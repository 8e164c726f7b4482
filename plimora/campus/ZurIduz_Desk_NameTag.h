// ZurIduz_Desk_NameTag: the name tag of a campus desk: asked for a user, it looks the employee up
// among the organisation's members and shows the name and team for four seconds. So far only that
// look-up; the desks come with the campus's own work. Owned by its GameObject; main thread only.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Wait.h"
#include "engine/ui/RichTextMarkup.h"
#include "engine/ui/Text.h"
#include "plimora/campus/OrganizationManager.h"

namespace Plimora {

class ZurIduz_Desk_NameTag : public Engine::Behaviour {
 public:
  static constexpr double kShowSeconds = 4;

  // ---- set in the template ----
  Engine::Ref<Engine::GameObject> _tagObject;
  Engine::Ref<Engine::Text> _nameText;

  ZurIduz_Desk_NameTag() = default;
  ZurIduz_Desk_NameTag(const ZurIduz_Desk_NameTag& other) = default;

  // A user who is no member of the organisation shows nothing.
  void OnClickMemoNameTag(const std::string& userSeqNo) {
    const Network::UserOrganizationInfo* member = nullptr;
    for (const Network::UserOrganizationInfo& info : OrganizationManager::Instance()->AllOrgUserInfos())
      if (info.userSeqNo == userSeqNo) member = &info;
    if (!member || !_tagObject) {
      Engine::Debug::LogWarning("[ZurIduz_Desk_NameTag] no member " + userSeqNo);
      return;
    }
    const std::string& name =
        member->employeeInformation.employeeName.empty() ? member->nickname : member->employeeInformation.employeeName;
    if (_nameText)
      _nameText->SetText(Engine::RichTextMarkup::Escape(name) + "\n" +
                         Engine::RichTextMarkup::Escape(member->teamInformation.organizationTeamName));
    _tagObject->SetActive(true);
    ++_shown;
    StartCoroutine(HideLater(_shown));
  }

  bool IsShowing() const { return _tagObject && _tagObject->activeSelf(); }

 private:
  // Only the last showing hides the tag.
  Engine::Routine HideLater(int showing) {
    co_await Engine::WaitForSeconds(kShowSeconds);
    if (showing == _shown && _tagObject) _tagObject->SetActive(false);
  }

  int _shown = 0;
};

}  // namespace Plimora
