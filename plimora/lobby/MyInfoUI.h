// MyInfoUI: the info card of the lobby panel: the signed-in user's profile picture and nickname,
// kept current while the card is shown, the friend count and the town visits of the model. Owned by
// its GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "plimora/lobby/MyInfoModel.h"

namespace Plimora {

class MyInfoUI : public Engine::Behaviour {
 public:
  // Set on the template.
  Engine::Ref<Engine::RawImage> profileRawImage;
  Engine::Ref<Engine::Text> nickNameText;
  Engine::Ref<Engine::Text> friendCountText;
  Engine::Ref<Engine::Text> todayVisitText;
  Engine::Ref<Engine::Text> totalVisitText;

  MyInfoUI() = default;
  // Listeners belong to the original.
  MyInfoUI(const MyInfoUI& other)
      : Engine::Behaviour(other),
        profileRawImage(other.profileRawImage),
        nickNameText(other.nickNameText),
        friendCountText(other.friendCountText),
        todayVisitText(other.todayVisitText),
        totalVisitText(other.totalVisitText) {}

  void SetInfo(const MyInfoModel& model);
  void UpdateProfileImage();
  void UpdateNickname();

  void OnEnable() override;
  void OnDisable() override;

  // Adds the component, the picture and the four texts to the card.
  static MyInfoUI* BuildInto(Engine::GameObject& card);

 private:
  Engine::EventHandle imageHandle_ = 0;
  Engine::EventHandle nicknameHandle_ = 0;
};

}  // namespace Plimora
