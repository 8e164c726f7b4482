/*
 * Fills and builds the plate that floats over a desk with the occupant's name and work status.
 * Init copies the seat record, writes the name, lets UpdateStateIcon translate the status code
 * into a picture, and looks up the pop-up tag among the children. BuildTemplate makes the parts
 * and connects a tap on the name to that tag.
 */
#include "plimora/campus/ZurIduzDeskUI.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RichTextMarkup.h"
#include "plimora/campus/ZurIduz_Desk_NameTag.h"
#include "plimora/ui/SkinSprite.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {

void ZurIduzDeskUI::Init(const Network::SeatEmployeeinfo& info) {
  // Stored first, because UpdateStateIcon reads the status code from this copy.
  _info = info;
  // Escaped, so a name such as <i>x</i> is shown as typed and not in italics.
  if (_userName) _userName->SetText(Engine::RichTextMarkup::Escape(info.employeeInformation.employeeName));
  UpdateStateIcon();
  // The lookup has to include inactive objects: on a first fill the plate itself is still hidden,
  // as the desk activates it after this call. Until then DeskNameTag returns null.
  _nameTag = GetComponentInChildren<ZurIduz_Desk_NameTag>(true);
}

void ZurIduzDeskUI::UpdateStateIcon() {
  if (!_info) return;
  const std::optional<int> index = OrganizationCode::IconIndex(_info->workStatusInformation.userWorkStatusCode);
  if (!index) return;
  _stateIconPath = _stateIcons[static_cast<std::size_t>(*index)];
  if (_userStateIcon) UI::SkinSprite::Name(*_userStateIcon, _stateIconPath);
}

ZurIduz_Desk_NameTag* ZurIduzDeskUI::DeskNameTag() const { return _nameTag.get(); }

ZurIduzDeskUI* ZurIduzDeskUI::BuildTemplate(Engine::Transform* desk) {
  namespace Build = UI::UIBuild;
  Engine::RectTransform* rect = Build::Child("DeskUI", desk, {420, 110});
  rect->SetLocalPosition({0, 1.55f, 0});
  // The scale turns 420 by 110 canvas units into 1.68 by 0.44 in the desk's space, about as wide
  // as the desk.
  rect->SetLocalScale({0.004f, 0.004f, 0.004f});
  rect->gameObject()->AddComponent<Engine::Canvas>()->SetRenderMode(Engine::RenderMode::WorldSpace);
  rect->gameObject()->AddComponent<Engine::GraphicRaycaster>();
  auto* plate = rect->gameObject()->AddComponent<ZurIduzDeskUI>();
  Build::Frame(*rect->gameObject(), Engine::Color(1, 1, 1, 0.9f));
  // The icon spans x -190 to -110 and the name, 300 wide around 40, spans -110 to 190, so the two
  // meet without overlapping.
  Engine::RectTransform* icon = Build::Child("UserStateIcon", rect, {80, 80}, {-150, 0});
  plate->_userStateIcon = Build::Fill(*icon->gameObject(), Engine::Color::white());
  for (std::size_t i = 0; i < plate->_stateIcons.size(); ++i)
    plate->_stateIcons[i] = UI::UISkin::IconPath("WorkStatus" + std::to_string(i));
  // The name takes the tap that shows the tag.
  Engine::RectTransform* nameRect = Build::Child("UserNameButton", rect, {300, 100}, {40, 0});
  auto* name = nameRect->gameObject()->AddComponent<Engine::Button>();
  // The fill is fully transparent; it is there to give the button a graphic that can receive the
  // tap.
  name->SetTargetGraphic(Build::Fill(*nameRect->gameObject(), Engine::Color(1, 1, 1, 0)));
  plate->_userName = Build::MakeLabel("UserName", nameRect, "", {300, 100}, 44);
  plate->_userName->SetColor(UI::UISkin::kInk);
  ZurIduz_Desk_NameTag* tag = ZurIduz_Desk_NameTag::BuildTemplate(rect);
  name->onClick.AddPersistentListener([tag = Engine::Ref<ZurIduz_Desk_NameTag>(tag)] {
    if (tag) tag->OnClickDeskNameTag();
  });
  rect->gameObject()->SetActive(false);
  return plate;
}

}  // namespace Plimora
