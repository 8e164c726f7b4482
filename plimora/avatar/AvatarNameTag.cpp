/*
 * Sizes and colours a nickname label and sends a tap to the settings or the profile popup,
 * depending on the flag that SetColor stores.
 */
#include "plimora/avatar/AvatarNameTag.h"

#include "engine/physics/Collider.h"
#include "plimora/campus/ZurIduzCanvas.h"

namespace Plimora {

void AvatarNameTag::Start() {
  // Tags are tap targets only in the office campus.
  if (auto* collider = GetComponent<Engine::Collider>()) collider->SetEnabled(ZurIduzCanvas::Instance() != nullptr);
}

void AvatarNameTag::OnPointerClick(Engine::PointerEventData&) {
  ZurIduzCanvas* campus = ZurIduzCanvas::Instance();
  if (!campus) return;
  if (_isSelf)
    campus->ShowSettingUI();
  else if (_infoUI)
    _infoUI->Show(_userSeqNo);
}

void AvatarNameTag::SetNickName(const std::string& name) {
  if (!_avatarNickName) return;
  _avatarNickName->SetText(name);
  // A name 200 wide gives 200 + 110 = 310; the height is kept.
  if (_rect) _rect->SetSizeDelta({_avatarNickName->preferredWidth() + kWidthMargin, _rect->sizeDelta().y});
}

void AvatarNameTag::SetColor(bool isSelf) {
  if (_avatarNickName) _avatarNickName->SetColor(isSelf ? _selfColor : _otherColor);
  // Set even without a label, since OnPointerClick relies on it.
  _isSelf = isSelf;
}

}  // namespace Plimora
