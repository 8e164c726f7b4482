// ZurIduzSettingUI: the signed-in employee's own settings panel of the campus canvas: the work
// status (a dropdown of the eight statuses) and whether the profile is open to colleagues. Closing
// it sends the update only when either differs from what it opened with. Part of the campus canvas;
// owned by its GameObject; main thread only.
#pragma once

#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "plimora/backend/OrganizationRecords.h"
#include "plimora/ui/HighlightButton.h"

namespace Plimora {

class ZurIduzSettingUI : public Engine::Behaviour {
 public:
  // Set in the template.
  Engine::Ref<Engine::Text> _teamName;
  Engine::Ref<Engine::Dropdown> _statusDropdown;
  // Element 0 opens the profile, element 1 closes it.
  std::array<Engine::Ref<UI::HighlightButton>, 2> _OnOffBtns;

  ZurIduzSettingUI() = default;
  ZurIduzSettingUI(const ZurIduzSettingUI& other) = default;

  // Builds the panel under `parent`, hidden.
  static ZurIduzSettingUI* BuildTemplate(Engine::Transform* parent);

  bool OpenState() const { return _openState; }
  // Does nothing while shown.
  void Show(const Network::UserOrganizationInfo& info);
  void OnClickChangeOpenStateOnBtn();
  void OnClickChangeOpenStateOffBtn();
  // Sends a changed status or flag, then hides the panel.
  void OnClickCloseBtn();
  // A code outside the table selects the first status.
  void UpdateStatus(const std::string& code);
  void UpdateOpenStateBtn();
  void InitDropdown();

 private:
  bool _openState = false;
  bool _isDropdownInited = false;
  std::string _lastOpneState;
  std::string _lastStatusCode;
};

}  // namespace Plimora
