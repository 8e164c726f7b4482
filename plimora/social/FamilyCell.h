// FamilyCell: one friend of the add-family list with picture, nickname and masked phone number,
// marked invitable (the invite button), invited (the pending marker) or in the family (neither).
// Made from its template; owned by its GameObject; main thread only.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "plimora/social/FriendData.h"

namespace Engine {
class Texture2D;
}

namespace Plimora {

class FamilyCell : public Engine::Behaviour {
 public:
  static constexpr const char* kInviteAskText = "{0} 님을\n 가족으로 초대하시겠습니까?";

  // Set on the template.
  Engine::Ref<Engine::RawImage> _icon;
  Engine::Ref<Engine::Text> _nameText, _phoneNumText;
  Engine::Ref<Engine::Button> addFamilyButton;
  Engine::Ref<Engine::GameObject> ingImage;

  FamilyCell() = default;
  FamilyCell(const FamilyCell& other) = default;

  void SetData(const FriendData& data);
  void SetProfileImg(std::shared_ptr<Engine::Texture2D> img);
  void FindFamilyState();
  void OnSuccessInviteFamily();
  void OnFailedInviteFamily(const std::string& failText);
  const FriendData& Data() const { return _data; }
  const std::string& FamilyUserTypeCode() const { return familyUserTypeCode; }

 private:
  void AskInvite();

  FriendData _data;
  std::string familyUserTypeCode;
};

}  // namespace Plimora
