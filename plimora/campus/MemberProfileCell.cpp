/*
 * Fills one search result cell from a backend record and answers its two buttons. InitProfile
 * keeps the record, the search and the icon table, then hands the values to ProfileLoad, which
 * requests the picture and passes the rest on to LoadProfileTag and LoadProfileInfo. The picture
 * arrives through a callback that first checks that the cell still wants it. The buttons act on
 * the kept record, and disabling the cell reports it to the search, which pools it.
 */
#include "plimora/campus/MemberProfileCell.h"

#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/RichTextMarkup.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/campus/OrganizationCode.h"
#include "plimora/campus/ZurIduz_Member_Search.h"
#include "plimora/campus/ZurIduz_tp.h"
#include "plimora/core/TextFormat.h"
#include "plimora/ui/SkinSprite.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {

namespace Build = UI::UIBuild;
using Engine::RichTextMarkup;

void MemberProfileCell::InitProfile(ZurIduz_Member_Search* search, const Network::UserOrganizationInfo& searchResult,
                                    const StateIcons& icons) {
  memberSearch = search;
  // Kept as a copy because the two buttons read the seat and the employee from it after this call
  // has returned.
  userInfoData = searchResult;
  // The table has to be in place before ProfileLoad runs, since LoadProfileTag looks the status
  // icon up in it.
  stateIcons = icons;
  const Network::OfficeSeatInfo& seat = searchResult.officeSeatInformation;
  const std::string location = TextFormat::Format("{0} {1}", {seat.officeFloorName, seat.officeModuleName});
  // A team page carries the user only nested, its top-level phone number empty.
  const bool nested = searchResult.phoneNo.empty();
  const Network::OrgUserInfo& user = searchResult.userInformation;
  const Network::WorkInfo& work = searchResult.workInformation;
  // Picture, nickname and status come from the nested user in the team page shape, otherwise from
  // the record itself and its work information. Employee name, team and location are read from the
  // same place in both shapes.
  ProfileLoad(nested ? user.userProfileImageFilePath : searchResult.profileImageFilePath,
              nested ? user.userNickname : searchResult.nickname,
              nested ? user.userWorkStatusCode : work.userWorkStatusCode,
              nested ? user.userWorkStatusCodeName : work.userWorkStatusCodeName,
              searchResult.employeeInformation.employeeName, searchResult.teamInformation.organizationTeamName, location);
}

void MemberProfileCell::ProfileLoad(const std::string& imgPath, const std::string& nick, const std::string& stateIconCode,
                                    const std::string& state, const std::string& name, const std::string& team,
                                    const std::string& location) {
  // Set before the request starts, so that a callback run at once already finds its own path here.
  _imgPath = imgPath;
  Engine::Ref<MemberProfileCell> self(this);
  Network::NetworkManager::Instance()->StartDownLoadProfileImg(
      imgPath, [self, imgPath](std::shared_ptr<Engine::Texture2D> texture) {
        // If the cell went from a.png to b.png, a late a.png fails the comparison and is dropped.
        // A cell destroyed in the meantime makes self test false.
        if (self && self->_imgPath == imgPath) self->SetProfileImg(std::move(texture));
      });
  // Escaped so that markup characters in a nickname are shown as text instead of styling the
  // label.
  if (nickName) nickName->SetText(RichTextMarkup::Escape(nick));
  LoadProfileTag(stateIconCode, state);
  LoadProfileInfo(name, team, location);
}

void MemberProfileCell::LoadProfileTag(const std::string& stateIconCode, const std::string& state) {
  if (workStateText) workStateText->SetText(RichTextMarkup::Escape(state));
  const std::optional<int> index = OrganizationCode::IconIndex(stateIconCode);
  // The index must lie between 0 and 6, because the table has seven entries and operator[] does
  // not check. A code without an index yields an empty path, and the image is then left alone.
  _stateIconPath = index ? stateIcons[static_cast<std::size_t>(*index)] : std::string();
  if (workStateImg && !_stateIconPath.empty()) UI::SkinSprite::Name(*workStateImg, _stateIconPath);
}

// Gives null when the holder is unset, has too few children or the child carries no Text, so the
// caller tests the result. With two children, index 2 is refused because 2 <= 2.
Engine::Text* MemberProfileCell::InfoText(int index) const {
  if (!profileInfo || profileInfo->childCount() <= index) return nullptr;
  return profileInfo->GetChild(index)->GetComponent<Engine::Text>();
}

void MemberProfileCell::LoadProfileInfo(const std::string& name, const std::string& team, const std::string& location) {
  const std::string* texts[] = {&name, &team, &location};
  for (int i = 0; i < 3; ++i)
    if (Engine::Text* text = InfoText(i)) text->SetText(RichTextMarkup::Escape(*texts[i]));
}

void MemberProfileCell::SetProfileImg(std::shared_ptr<Engine::Texture2D> texture) {
  if (profileImage) profileImage->SetTexture(std::move(texture));
}

void MemberProfileCell::OnStartWarp() {
  // Hiding the result panel pools this cell: the seat is taken first.
  const Network::OfficeSeatInfo seat = userInfoData.officeSeatInformation;
  // StartWarp can lead back into OnDisable of this very cell, so nothing of the cell is used after
  // the call.
  if (ZurIduz_Member_Search* search = memberSearch.get()) search->StartWarp(seat);
}

void MemberProfileCell::OnOpenLocationUI() {
  if (ZurIduz_tp* hub = ZurIduz_tp::Instance()) hub->OnEmployeeLocation(userInfoData);
}

// Hands the cell back to its search. A cell that InitProfile never reached, or whose search is
// gone, has nobody to report to and does nothing.
void MemberProfileCell::OnDisable() {
  if (ZurIduz_Member_Search* search = memberSearch.get()) search->DisableMemberCell(this);
}

void MemberProfileCell::BuildTemplate(Engine::GameObject& root) {
  Build::Place(root, {860, 200});
  Build::Frame(root, Engine::Color(0.95f, 0.96f, 1));
  auto* cell = root.AddComponent<MemberProfileCell>();
  Engine::RectTransform* picture = Build::Child("ProfileImage", root.transform(), {150, 150}, {-330, 0});
  cell->profileImage = picture->gameObject()->AddComponent<Engine::RawImage>();
  cell->nickName = Build::MakeLabel("NickName", root.transform(), "", {260, 60}, 34);
  cell->nickName->rectTransform()->SetAnchoredPosition({-100, 50});
  Engine::RectTransform* icon = Build::Child("WorkStateImg", root.transform(), {50, 50}, {-200, -40});
  cell->workStateImg = Build::Fill(*icon->gameObject(), UI::UISkin::kPaper);
  cell->workStateText = Build::MakeLabel("WorkStateText", root.transform(), "", {180, 50}, 28);
  cell->workStateText->rectTransform()->SetAnchoredPosition({-70, -40});
  Engine::RectTransform* info = Build::Child("ProfileInfo", root.transform(), {260, 180}, {140, 0});
  // The creation order is the child order that InfoText indexes, so it must match the order in
  // LoadProfileInfo. The labels land at y 55, 0 and -55, which leaves 5 units between rows 50
  // high.
  const char* names[] = {"Name", "Team", "Location"};
  for (int i = 0; i < 3; ++i)
    Build::MakeLabel(names[i], info, "", {260, 50}, 28)->rectTransform()->SetAnchoredPosition({0, 55.0f - 55.0f * i});
  cell->profileInfo = info;
  const Engine::Ref<MemberProfileCell> self(cell);
  // The two buttons sit at y 40 and -45, 85 apart, so at a height of 70 a gap of 15 stays between
  // them.
  Build::MakeButton("WarpButton", root.transform(), "이동", {130, 70}, {350, 40})->onClick.AddPersistentListener([self] {
    if (self) self->OnStartWarp();
  });
  Build::MakeButton("LocationButton", root.transform(), "위치", {130, 70}, {350, -45})->onClick.AddPersistentListener([self] {
    if (self) self->OnOpenLocationUI();
  });
}

}  // namespace Plimora
