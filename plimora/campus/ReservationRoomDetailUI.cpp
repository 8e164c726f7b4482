/*
 * Shows a room's facts and its module's plan with an icon for each room on it. Init writes the
 * labels and calls TrySetDetailMap, which looks up the plan entry, sets the picture and places the
 * icons; if that fails, Init hides the screen and shows a message. The icons in _icons are reused:
 * Hide releases them, and the next lookup takes free ones before making more.
 */
#include "plimora/campus/ReservationRoomDetailUI.h"

#include "engine/assets/Blueprints.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/ui/RichTextMarkup.h"
#include "plimora/campus/ReservationMeetionRoomBtn.h"
#include "plimora/campus/ReservationParts.h"
#include "plimora/campus/ZurIduzReservationInfo.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/ui/PopupUI.h"
#include "plimora/ui/SkinSprite.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {

// Belongs before Init: Init hides the screen when the room is unknown, and a later Show would open
// it again.
void ReservationRoomDetailUI::Show() { gameObject()->SetActive(true); }

void ReservationRoomDetailUI::Init(const Network::MeetingRoomInfo& info) {
  if (_floorText) _floorText->SetText(Engine::RichTextMarkup::Escape(info.officeFloorNo + "F"));
  if (_moduleText) _moduleText->SetText(Engine::RichTextMarkup::Escape(info.officeModuleNo + "모듈"));
  if (_chairText) _chairText->SetText(Engine::RichTextMarkup::Escape("좌석 수 " + info.meetingRoomCapacityNo));
  if (_tvText) _tvText->SetText(info.meetingRoomTvYn == "Y" ? "TV 1" : "TV 0");
  if (_roomText) _roomText->SetText(Engine::RichTextMarkup::Escape(info.meetingRoomName));
  // The lookup uses the bare number word, not the two-digit text on the picker's button: "7 East"
  // searches for "7", which does not match "07".
  const std::string number = ReservationMeetionRoomBtn::NumberWord(info.meetingRoomName);
  if (!TrySetDetailMap(info.officeFloorNo, info.officeModuleNo, number)) {
    Hide();
    ShowMessage(kNoDetailText);
  }
}

// Floors and modules compare as decimal texts: "3" finds floor 3, "03" nothing. The last match wins.
bool ReservationRoomDetailUI::TrySetDetailMap(const std::string& floor, const std::string& module,
                                              const std::string& meetingRoomName) {
  const auto data = ResourceManager::Load<ZurIduzReservationInfo>(ZurIduzReservationInfo::kPath,
                                                                  ZurIduzReservationInfo::kExtension);
  // Missing data counts as an unknown room, so Init answers both with the same message.
  if (!data) return false;
  const ZurIduzWorkSpaceInfo* found = nullptr;
  for (const ZurIduzWorkSpaceInfo& entry : data->ReservationInfos()) {
    if (std::to_string(entry.FloorIdx()) != floor || std::to_string(entry.ModuleIdx()) != module) continue;
    for (const ZurIduzMeetRoomInfo& room : entry.MeetRoomInfos())
      if (room.MeetingRoomNo() == meetingRoomName) {
        found = &entry;
        // Leaves only the inner loop; the entries after this one are still searched.
        break;
      }
  }
  // Returns before the picture or any icon is touched, so a failed lookup changes nothing here.
  if (!found) return false;
  if (_roomImage) UI::SkinSprite::Name(*_roomImage, found->ModuleDetailSprite(), Engine::Image::Type::Sliced);
  // Places all rooms of the entry, not just the chosen one. With 3 free icons and 5 rooms, 3 are
  // reused and 2 made. Icons still in use are not released here, so a Hide belongs between two
  // lookups.
  for (const ZurIduzMeetRoomInfo& room : found->MeetRoomInfos()) {
    ReservationRoomIcon* icon = GetInActiveIcon();
    if (icon)
      icon->gameObject()->SetActive(true);
    else
      icon = MakeIcon();
    // GetInActiveIcon picks by IsInit, so each icon is initialised before the next room asks for
    // one.
    if (icon) icon->Init(room.MeetingRoomNo() == meetingRoomName, room.MeetingRoomNo(), room.AnchoredPosition());
  }
  return true;
}

// Returns the first living icon that is not initialised, or null when none is free. Refs to
// destroyed icons stay in the list and are skipped.
ReservationRoomIcon* ReservationRoomDetailUI::GetInActiveIcon() const {
  for (const Engine::Ref<ReservationRoomIcon>& icon : _icons)
    if (icon && !icon->IsInit()) return icon.get();
  return nullptr;
}

// Returns null without the template, the plan image or the icon component. Icons become children
// of the plan image, so their anchored positions are relative to it.
ReservationRoomIcon* ReservationRoomDetailUI::MakeIcon() {
  const Engine::GameObject* blueprint = Engine::Blueprints::Get(ReservationRoomIcon::kTemplate);
  if (!blueprint || !_roomImage) return nullptr;
  Engine::GameObject* made = Engine::Instantiate(blueprint, _roomImage->transform());
  made->transform()->SetLocalScale({1, 1, 1});
  auto* icon = made->GetComponent<ReservationRoomIcon>();
  if (icon) _icons.emplace_back(icon);
  return icon;
}

void ReservationRoomDetailUI::Hide() {
  // Releases the icons for reuse before the screen goes off; without this the next opening would
  // find none free and make a new set.
  for (const Engine::Ref<ReservationRoomIcon>& icon : _icons)
    if (icon) icon->InActive();
  gameObject()->SetActive(false);
}

void ReservationRoomDetailUI::ShowMessage(const char* content) {
  // The canvas's own popup comes first, then the shared instance; with neither, the message is
  // dropped.
  UI::PopupUI* popup = _popup ? _popup.get() : UI::PopupUI::Instance();
  if (!popup) return;
  popup->SetContent(content, "");
  popup->SetConfirmBtn("확인", {});
  popup->Show();
}

ReservationRoomDetailUI* ReservationRoomDetailUI::BuildTemplate(Engine::Transform* parent) {
  namespace Build = UI::UIBuild;
  Engine::RectTransform* root = Build::StretchChild("ReservationRoomDetailUI", parent);
  Build::Fill(*root->gameObject(), Engine::Color(0, 0, 0, 0.5f));
  Engine::RectTransform* box = Build::Child("Window", root, {1200, 860});
  Build::Fill(*box->gameObject(), Engine::Color::white());
  auto* detail = root->gameObject()->AddComponent<ReservationRoomDetailUI>();
  // Ties each label to its member, so one loop builds the row; only the x position differs, y is
  // 370 for all.
  const struct {
    const char* name;
    Engine::Ref<Engine::Text> ReservationRoomDetailUI::*field;
    float x;
  } labels[] = {{"FloorText", &ReservationRoomDetailUI::_floorText, -460},
                {"ModuleText", &ReservationRoomDetailUI::_moduleText, -280},
                {"ChairText", &ReservationRoomDetailUI::_chairText, -80},
                {"TvText", &ReservationRoomDetailUI::_tvText, 100},
                {"RoomText", &ReservationRoomDetailUI::_roomText, 300}};
  for (const auto& label : labels) {
    Engine::Text* text = Build::MakeLabel(label.name, box, "", {180, 60}, 32);
    text->rectTransform()->SetAnchoredPosition({label.x, 370});
    text->SetColor(Engine::Color::black());
    detail->*label.field = text;
  }
  Engine::RectTransform* plan = Build::Child("RoomImage", box, {1100, 660}, {0, -40});
  // The plain colour shows until TrySetDetailMap puts a module's sprite on this same image.
  detail->_roomImage = Build::Fill(*plan->gameObject(), Engine::Color(0.93f, 0.94f, 0.97f, 1));
  ReservationParts::OnClick(Build::MakeButton("CloseButton", box, "닫기", {140, 80}, {520, 370}), detail,
                            &ReservationRoomDetailUI::OnClickCloseBtn);
  // Built hidden; the screen appears only through Show.
  root->gameObject()->SetActive(false);
  return detail;
}

}  // namespace Plimora
