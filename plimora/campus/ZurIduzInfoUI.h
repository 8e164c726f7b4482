// ZurIduzInfoUI: the short-lived profile popup of another employee over an avatar's name tag: it
// looks the user up and shows the profile, its closed look, a not-found look, or, for a viewer with
// no organisation, a look that says so; it fades in for 1 s, holds 2 s and fades out for 1 s, and
// ignores calls while it runs. One per avatar name tag; owned by its GameObject; main thread only.
#pragma once

#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "plimora/backend/OrganizationRecords.h"

namespace Plimora {

class ZurIduzInfoUI : public Engine::Behaviour {
 public:
  static constexpr float kFadeSeconds = 1;
  static constexpr double kHoldSeconds = 2;

  // ---- set in the template ----
  Engine::Ref<Engine::CanvasGroup> _orgInfo;
  Engine::Ref<Engine::GameObject> _infoObj, _hideObj, _noObj, _notOrgObj;
  Engine::Ref<Engine::Image> _statueImg;
  // The skin's pictures of the seven status icons, by icon index.
  std::array<std::string, 7> _statusIcons;
  Engine::Ref<Engine::Text> _statusText, _realNameText, _teamNameText;

  ZurIduzInfoUI() = default;
  ZurIduzInfoUI(const ZurIduzInfoUI& other) = default;

  // Builds the popup under `parent` (the tag's world-space canvas), hidden.
  static ZurIduzInfoUI* BuildTemplate(Engine::Transform* parent);

  void Show(const std::string& userSeqNo);
  bool CanShowOrgInfo() const { return _canShowOrgInfo; }
  // The icon's picture, empty before any code of the table was shown.
  const std::string& StatusIconPath() const { return _statusIconPath; }

 private:
  void StartShow(const Network::GetUserOrgInfoResult& answer);
  void OnFailSearchUser();
  void ShowCannotInfo();
  void ShowOnly(Engine::GameObject* view);
  void SetIcon(const std::string& code, const std::string& name);
  void Run();
  Engine::Routine ShowRoutine();

  bool _canShowOrgInfo = true;
  std::string _statusIconPath;
};

}  // namespace Plimora
