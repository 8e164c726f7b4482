// ChatMemberListUI: the chat overlay's member page: the session chat channel's members a page at a
// time, in the natural order of their nicknames, redrawn whenever someone joins or leaves. As host
// each other row can kick that guest out; a guide points once per run at the first usable kick-out
// button. The page count follows the channel's subscriber count, the rows its cached records. Owned
// by its GameObject; main thread only.
#pragma once

#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "plimora/core/UserManager.h"
#include "plimora/lobby/GuideUI.h"
#include "plimora/social/ChatMemberCellUI.h"
#include "plimora/ui/ItemPanelUIBase.h"
#include "plimora/ui/PageControllerV2.h"

namespace Plimora {

class ChatMemberListUI : public UI::ItemPanelUIBase<ChatMemberCellUI, UI::ImageItemData> {
 public:
  static constexpr float kCellHeight = 134;

  // Set on the template.
  Engine::Ref<UI::PageControllerV2> _pageController;
  Engine::Ref<GuideUI> _kickOutGuide;
  Engine::Ref<ChatMemberCellUI> _cellTemplate;

  ChatMemberListUI() = default;
  ChatMemberListUI(const ChatMemberListUI& other);

  int ItemCountPerPage() const { return _itemCountPerPage; }
  void UpdateMembers(int page);
  void ItemsUIUpdate();
  Engine::Task<> MaybeShowKickButtonGuide();
  void OnChatChannelUserChanged(const std::vector<UserInfo>& users);

 protected:
  ChatMemberCellUI* UIItemBlueprintComponent() override { return _cellTemplate.get(); }
  void Init() override;
  void BindEvent() override;
  void UnbindEvent() override;

 private:
  int _itemCountPerPage = 1;
  Engine::EventHandle _pageHandle = 0;
  Engine::EventHandle _usersHandle = 0;
};

}  // namespace Plimora
