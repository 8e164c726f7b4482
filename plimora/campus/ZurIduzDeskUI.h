// ZurIduzDeskUI: the name plate of a campus desk, a world-space canvas over it: the occupant's name
// and work-status icon, and the pop-up name tag among its children, which a tap on the name shows.
// Owned by its GameObject (a child of the desk); main thread only.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "plimora/backend/OrganizationRecords.h"
#include "plimora/campus/OrganizationCode.h"

namespace Plimora {

class ZurIduz_Desk_NameTag;

class ZurIduzDeskUI : public Engine::Behaviour {
 public:
  // ---- set in the template ----
  Engine::Ref<Engine::Image> _userStateIcon;
  Engine::Ref<Engine::Text> _userName;
  // The skin's pictures of the seven status icons, by icon index.
  std::array<std::string, OrganizationCode::kStatusIconCount> _stateIcons;

  ZurIduzDeskUI() = default;
  ZurIduzDeskUI(const ZurIduzDeskUI& other)
      : Engine::Behaviour(other), _userStateIcon(other._userStateIcon), _userName(other._userName),
        _stateIcons(other._stateIcons) {}

  void Init(const Network::SeatEmployeeinfo& info);
  // An unknown code leaves the icon as it was.
  void UpdateStateIcon();
  ZurIduz_Desk_NameTag* DeskNameTag() const;
  const std::optional<Network::SeatEmployeeinfo>& Get_User_info() const { return _info; }
  // The icon's picture, empty before any code of the table was shown.
  const std::string& StateIconPath() const { return _stateIconPath; }

  // The plate over the desk `desk`, hidden.
  static ZurIduzDeskUI* BuildTemplate(Engine::Transform* desk);

 private:
  std::optional<Network::SeatEmployeeinfo> _info;
  Engine::Ref<ZurIduz_Desk_NameTag> _nameTag;
  std::string _stateIconPath;
};

}  // namespace Plimora
