/*
 * Fills one row with a found user and acts on its button according to the view given to Init:
 * invite as friend, invite into the family, or run the caller's action. Init stores the data and
 * connects the button, and Start then asks for the picture. The answer to an invitation arrives
 * later in OnSuccessInvite or OnFailInvite, through a Ref that is tested first because the row may
 * be gone by then. A success closes the owner screen, which destroys this row, so the order of
 * steps there matters.
 */
#include "plimora/social/UserSearchResultCell.h"

#include <utility>

#include "engine/assets/Blueprints.h"
#include "engine/json/Json.h"
#include "engine/ui/RichTextMarkup.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/games/MissionInteraction.h"
#include "plimora/social/MemberManager.h"
#include "plimora/social/UserSearchResultUI.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupExtensions.h"
#include "plimora/ui/PopupUI.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

const char* SearchCellCaption(MemberManagerUI::View view) {
  switch (view) {
    case MemberManagerUI::View::Guest: return "친구 추가";
    case MemberManagerUI::View::Family: return "가족 추가";
    case MemberManagerUI::View::Recommend: return "추천인 선택";
  }
  // Reached only by a value outside the three views, which gives an empty caption.
  return "";
}

}  // namespace

std::string UserSearchResultCell::InviteFailureMessage(const std::string& failText) {
  static const std::pair<const char*, const char*> kMessages[] = {
      {"10201", "다른 가족에 가입되어 있거나\n초대 요청 중인 사용자입니다."},
      {"10208", "이미 추가되어있는 사용자입니다."},
      {"10209", "이미 초대한 사용자입니다."},
      {"10213", "친구로 등록된 사용자만\n가족으로 초대할 수 있습니다."},
  };
  const Engine::Result<Engine::JsonValue> reply = Engine::Json::Parse(failText);
  // The order of the tests matters: the reply is opened only once parsing has succeeded, and the
  // key is looked up only in an object. A body that is not JSON ends here with the general text.
  if (!reply || !reply->is_object() || !reply->contains("code")) return kInviteFailedText;
  const Engine::JsonValue& code = (*reply)["code"];
  // The code may come as a string or as a number: "10208" and 10208 both become the text 10208 and
  // find the second message. Other types become an empty text, which matches no entry.
  const std::string text = code.is_string() ? code.get<std::string>() : code.is_number() ? code.dump() : "";
  for (const auto& [known, message] : kMessages)
    if (text == known) return message;
  return kInviteFailedText;
}

void UserSearchResultCell::Init(UserSearchResultUI* owner, MemberManagerUI::View view,
                                const Network::ResGetUserInformation& data, std::function<void()> action) {
  _owner = owner;
  _data = data;
  _view = view;
  _action = std::move(action);
  // The label reads markup, so the nickname is escaped; a user called "<b>" is shown just so.
  if (_nicknameText) _nicknameText->SetText(Engine::RichTextMarkup::Escape(data.nickname.value_or("")));
  if (_infoText) _infoText->SetText(Engine::RichTextMarkup::Escape(data.GetPhoneNumHideFormatOrAccount()));
  if (_buttonName) _buttonName->SetText(SearchCellCaption(view));
  Engine::Button* pick = _pickButton.get();
  if (!pick) return;
  // A repeated Init replaces the handler. Left in place, the old one would send a second
  // invitation on the same press.
  pick->onClick.RemoveListener(pickHandle_);
  const std::string userSeqNo = std::to_string(data.userSeqNo);
  // The user's number is fixed at this point, but _view and _action are read at the press. The
  // handler holds a bare this, which is why OnDestroy has to remove it.
  pickHandle_ = pick->onClick.AddListener([this, userSeqNo] {
    switch (_view) {
      case MemberManagerUI::View::Guest: InviteFriend(userSeqNo); break;
      case MemberManagerUI::View::Family: InviteFamily(userSeqNo); break;
      case MemberManagerUI::View::Recommend:
        // CreateCell passes an empty action, and calling an empty std::function throws.
        if (_action) _action();
        break;
    }
  });
}

// Reads _data, so Init has to come first; without a path in it no picture is requested.
void UserSearchResultCell::Start() {
  if (!missionInteraction) missionInteraction = GetComponent<MissionInteraction>();
  Engine::Ref<UserSearchResultCell> self(this);
  if (_data.profileImageFilePath && !_data.profileImageFilePath->empty())
    Network::NetworkManager::Instance()->StartDownLoadProfileImg(*_data.profileImageFilePath, [self](auto texture) {
      // The download can end after the row was destroyed; the Ref then tests false and the texture
      // is dropped.
      if (self) self->SetProfileImg(std::move(texture));
    });
}

void UserSearchResultCell::SetProfileImg(std::shared_ptr<Engine::Texture2D> texture) {
  if (_profileImg) _profileImg->SetTexture(std::move(texture));
}

void UserSearchResultCell::InviteFriend(const std::string& userSeqNo) {
  Engine::Ref<UserSearchResultCell> self(this);
  Network::NetworkManager::Instance()->InviteFriend(
      userSeqNo, [self] { if (self) self->OnSuccessInvite(); },
      [self](const std::string& failText) { if (self) self->OnFailInvite(failText); });
}

void UserSearchResultCell::InviteFamily(const std::string& userSeqNo) {
  Engine::Ref<UserSearchResultCell> self(this);
  Network::NetworkManager::Instance()->InviteFamily(
      userSeqNo, [self] { if (self) self->OnSuccessInvite(); },
      [self](const std::string& failText) { if (self) self->OnFailInvite(failText); });
}

void UserSearchResultCell::OnSuccessInvite() {
  using namespace UI;
  // The cell goes with the result screen below; the mission lives on in its own reference.
  Engine::Ref<MissionInteraction> mission = missionInteraction;
  // Each stage passes the popup on to the next, and the result is tested before it is shown. The
  // mission state is requested only when the user confirms.
  PlimoraUICommonPopup* popup = PlimoraUIManager::Instance().RequestGetCommonPopup() | setContent(kInvitedText) |
                                addConfirmButtonClicked([mission] {
                                  if (mission) mission->RequestMissionState();
                                });
  if (popup) popup->Show();
  // Copied before Hide, which destroys this row through ClearCells; the lines after it use only
  // the local and no member.
  const MemberManagerUI::View view = _view;
  if (_owner) _owner->Hide();
  // Reloads just the list that the invitation changed; the recommender view has none to reload.
  if (view == MemberManagerUI::View::Guest) MemberManager::Instance()->GetFriendInformation();
  if (view == MemberManagerUI::View::Family) Network::NetworkManager::Instance()->GetFamilyUserinfo(Network::NetworkManager::Action{}, Network::NetworkManager::Action{});
}

void UserSearchResultCell::OnFailInvite(const std::string& failText) {
  // The raw reply is not shown to the user, only the message chosen for it.
  const std::string message = InviteFailureMessage(failText);
  if (UI::PopupUI* popup = UI::PopupUI::Instance()) {
    popup->SetContent(message, "");
    popup->SetConfirmBtn("확인", [] {});
    popup->Show();
    return;
  }
  // A scene without the older popup still says why.
  if (UI::PlimoraUICommonPopup* common = UI::PlimoraUIManager::Instance().RequestGetCommonPopup())
    (common | UI::setContent(message))->Show();
}

void UserSearchResultCell::OnDestroy() {
  if (Engine::Button* pick = _pickButton.get()) pick->onClick.RemoveListener(pickHandle_);
}

// Sets every field marked for the template except missionInteraction, which Start then looks up on
// the row's own object.
void UserSearchResultCell::BuildTemplate(Engine::GameObject& root) {
  namespace UIBuild = UI::UIBuild;
  UIBuild::Place(root, {800, 140});
  UIBuild::Fill(root, Engine::Color(0.95f, 0.95f, 0.95f, 1));
  auto* cell = root.AddComponent<UserSearchResultCell>();
  Engine::RectTransform* picture = UIBuild::Child("Profile", root.transform(), {110, 110}, {-330, 0});
  cell->_profileImg = picture->gameObject()->AddComponent<Engine::RawImage>();
  cell->_nicknameText = UIBuild::MakeLabel("Nickname", root.transform(), "", {360, 60}, 32);
  cell->_nicknameText->GetComponent<Engine::RectTransform>()->SetAnchoredPosition({-80, 25});
  cell->_infoText = UIBuild::MakeLabel("Info", root.transform(), "", {360, 50}, 24);
  cell->_infoText->GetComponent<Engine::RectTransform>()->SetAnchoredPosition({-80, -30});
  for (Engine::Text* text : {cell->_nicknameText.get(), cell->_infoText.get()}) {
    text->SetColor(Engine::Color::black());
    // The labels take no part in hit tests, so they do not catch presses meant for something else.
    text->SetRaycastTarget(false);
  }
  cell->_pickButton = UIBuild::MakeButton("PickButton", root.transform(), "선택", {220, 90}, {280, 0});
  // MakeButton returns only the button, so its caption is searched for among the children,
  // inactive ones included. Init replaces the text given here with the caption of the view.
  cell->_buttonName = cell->_pickButton->GetComponentInChildren<Engine::Text>(true);
}

void UserSearchResultCell::RegisterTemplate() {
  // Stores the builder under kTemplatePath; this has to happen before the template is first asked
  // for by that path.
  Engine::Blueprints::Register(kTemplatePath, &UserSearchResultCell::BuildTemplate);
}

}  // namespace Plimora
