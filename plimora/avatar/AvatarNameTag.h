// AvatarNameTag: the nickname label over a networked avatar: as wide as the name plus a margin,
// coloured apart for the user's own avatar, and in the office campus a tap target (its collider is
// on only there): the own tag opens the employee's settings, another's that user's profile popup.
// Owned by its GameObject; main thread only.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "plimora/campus/ZurIduzInfoUI.h"

namespace Plimora {

class AvatarNameTag : public Engine::Behaviour, public Engine::IPointerClickHandler {
 public:
  static constexpr float kWidthMargin = 110;

  // Set on the template.
  Engine::Ref<Engine::Text> _avatarNickName;
  Engine::Ref<Engine::RectTransform> _rect;
  Engine::Color _selfColor{0.4078431f, 0.9215686f, 1, 1};
  Engine::Color _otherColor{1, 1, 1, 1};
  Engine::Ref<ZurIduzInfoUI> _infoUI;

  AvatarNameTag() = default;
  AvatarNameTag(const AvatarNameTag& other) = default;

  void SetNickName(const std::string& name);
  void SetSeqNo(const std::string& userSeqNo) { _userSeqNo = userSeqNo; }
  void SetColor(bool isSelf);
  bool IsSelf() const { return _isSelf; }
  const std::string& UserSeqNo() const { return _userSeqNo; }

  void Start() override;
  // Only while the campus canvas exists.
  void OnPointerClick(Engine::PointerEventData& eventData) override;

 private:
  bool _isSelf = false;
  std::string _userSeqNo;
};

}  // namespace Plimora
