// MemberCell: one member of a member list: the profile picture, the nickname and the own-user mark.
// The online toggle follows the member but stays hidden. Owned by its GameObject (made from the
// list's cell template, never destroyed by the list); main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "plimora/social/MemberData.h"

namespace Plimora {

class MemberCell : public Engine::Behaviour {
 public:
  static constexpr const char* kTemplate = "Blueprints/UI/MemberCell";

  // Set on the template.
  Engine::Ref<Engine::RawImage> _icon;
  Engine::Ref<Engine::Text> _nameText;
  Engine::Ref<Engine::Toggle> _onlineToggle;
  Engine::Ref<Engine::GameObject> _isSelf;

  MemberCell() = default;
  MemberCell(const MemberCell& other);

  // Empty for an empty cell.
  std::string UserSeqNo() const { return _memberData ? _memberData->userSeqNo.value_or("") : std::string(); }
  bool IsSelf() const;
  std::string NameText() const { return _nameText ? _nameText->text() : std::string(); }
  const std::optional<MemberData>& Data() const { return _memberData; }

  // The user's own cell shows the user's picture at once; anyone else's picture is downloaded.
  void Init(const MemberData& data);
  void SetProfileImg(std::shared_ptr<Engine::Texture2D> texture);
  void Clear();

  void Update() override;

 private:
  std::optional<MemberData> _memberData;
};

}  // namespace Plimora
