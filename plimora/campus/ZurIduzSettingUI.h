// ZurIduzSettingUI: the signed-in employee's own settings panel of the campus canvas, in least form:
// it opens with the employee's organisation record and shows the nickname; the work status and
// visibility settings come with the organisation's own work. Part of the campus canvas; owned by
// its GameObject; main thread only.
#pragma once

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "plimora/backend/OrganizationRecords.h"

namespace Plimora {

class ZurIduzSettingUI : public Engine::Behaviour {
 public:
  // Set in the template.
  Engine::Ref<Engine::Text> _nameText;

  ZurIduzSettingUI() = default;
  ZurIduzSettingUI(const ZurIduzSettingUI& other) : Engine::Behaviour(other), _nameText(other._nameText) {}

  const std::optional<Network::UserOrganizationInfo>& Info() const { return _info; }
  void Show(const Network::UserOrganizationInfo& info) {
    _info = info;
    if (_nameText) _nameText->SetText(info.userInformation.userNickname);
    gameObject()->SetActive(true);
  }
  void Hide() { gameObject()->SetActive(false); }

 private:
  std::optional<Network::UserOrganizationInfo> _info;
};

}  // namespace Plimora
