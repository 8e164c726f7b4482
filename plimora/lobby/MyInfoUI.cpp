/*
 * Fills the user's info card and keeps its picture and nickname current. The counts come from the
 * model passed to SetInfo, while picture and nickname are read from NetworkManager, whose change
 * events repaint them while the card is enabled. SetInfo rereads both as well.
 */
#include "plimora/lobby/MyInfoUI.h"

#include <string>

#include "plimora/backend/NetworkManager.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {

// Each text is optional and skipped when unset. A friendCount of 12 shows as "친구 | 12"; the visit
// counts are bare numbers.
void MyInfoUI::SetInfo(const MyInfoModel& model) {
  UpdateProfileImage();
  UpdateNickname();
  if (friendCountText) friendCountText->SetText("친구 | " + std::to_string(model.friendCount));
  if (todayVisitText) todayVisitText->SetText(std::to_string(model.todayVisit));
  if (totalVisitText) totalVisitText->SetText(std::to_string(model.totalVisit));
}

void MyInfoUI::UpdateProfileImage() {
  if (profileRawImage) profileRawImage->SetTexture(Network::NetworkManager::Instance()->UserProfileImg());
}

void MyInfoUI::UpdateNickname() {
  if (nickNameText) nickNameText->SetText(Network::NetworkManager::Instance()->UserNickname());
}

void MyInfoUI::OnEnable() {
  Network::NetworkManager* network = Network::NetworkManager::Instance();
  Engine::Ref<MyInfoUI> self(this);
  // A handle of 0 means not subscribed, so a repeated enable adds no second handler.
  if (!imageHandle_)
    imageHandle_ = network->OnChangeProfileImageEvent.Add([self] {
      if (self) self->UpdateProfileImage();
    });
  if (!nicknameHandle_)
    nicknameHandle_ = network->OnChangeNickNameEvent.Add([self] {
      if (self) self->UpdateNickname();
    });
}

void MyInfoUI::OnDisable() {
  // The manager may already be gone at teardown, hence the null tests. The handles are reset
  // either way, so the next OnEnable subscribes afresh.
  Network::NetworkManager* network = Network::NetworkManager::GetInstance();
  if (network && imageHandle_) network->OnChangeProfileImageEvent.Remove(imageHandle_);
  if (network && nicknameHandle_) network->OnChangeNickNameEvent.Remove(nicknameHandle_);
  imageHandle_ = nicknameHandle_ = 0;
}

MyInfoUI* MyInfoUI::BuildInto(Engine::GameObject& card) {
  // The picture and text fields stay null until assigned below, and updates skip them until then.
  auto* info = card.AddComponent<MyInfoUI>();
  Engine::RectTransform* picture = UI::UIBuild::Child("ProfileImage", card.transform(), {160, 160}, {-240, 0});
  info->profileRawImage = picture->gameObject()->AddComponent<Engine::RawImage>();
  const auto label = [&card](const char* name, Engine::Vector2 at, int size) {
    Engine::Text* text = UI::UIBuild::MakeLabel(name, card.transform(), "", {300, 50}, size);
    UI::UIBuild::Place(*text->gameObject(), {300, 50}, at);
    return text;
  };
  info->nickNameText = label("NickNameText", {80, 60}, 36);
  info->friendCountText = label("FriendCountText", {80, 0}, 28);
  info->todayVisitText = label("TodayVisitText", {0, -60}, 28);
  info->totalVisitText = label("TotalVisitText", {160, -60}, 28);
  return info;
}

}  // namespace Plimora
