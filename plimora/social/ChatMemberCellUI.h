// ChatMemberCellUI: one member of the chat member list: picture, nickname (shown without markup), the
// own-row mark and, while the user hosts the session, a kick-out button for everyone but the user.
// Kicking out asks first, then sends the session's kick-out call for that user number. Owned by its
// GameObject (a cell of ChatMemberListUI); main thread only.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "plimora/ui/ImageItemData.h"
#include "plimora/ui/ImageItemUIBase.h"

namespace Plimora {

class ChatMemberCellUI : public UI::ImageItemUIBase<UI::ImageItemData> {
 public:
  static constexpr const char* kTemplate = "Blueprints/UI/ChatMemberCellUI";
  static constexpr const char* kDefaultProfileSprite = "_Local/Sprites/DefaultProfileImg";

  // Set on the template.
  Engine::Ref<Engine::GameObject> _isSelf;
  Engine::Ref<Engine::Button> _kickOutButton;

  ChatMemberCellUI() = default;
  ChatMemberCellUI(const ChatMemberCellUI& other)
      : UI::ImageItemUIBase<UI::ImageItemData>(other), _isSelf(other._isSelf), _kickOutButton(other._kickOutButton) {}

  Engine::Button* KickOutButton() const { return _kickOutButton.get(); }
  bool InteractableKickOutButton() const;
  bool IsSelf() const;

  void UpdateUI();
  void OnKickOutButtonClicked();
  void KickOut();

  void Awake() override;

 protected:
  void OnAssignedModel(const std::shared_ptr<UI::ImageItemData>& model) override;
  void ApplyIconURL(const std::shared_ptr<UI::ImageItemData>& model) override;
};

}  // namespace Plimora
