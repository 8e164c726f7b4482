/*
 * Fills a page of member rows from the chat channel's cached user records. Page changes and
 * channel user changes both end in UpdateMembers, which converts, sorts and slices the records,
 * hands the slice to the item panel and then brings the page controller in line. Init sets the
 * page size that this slicing depends on. Each refresh also starts the kick-out guide check, which
 * gives up by itself once the guide's key is recorded.
 */
#include "plimora/social/ChatMemberListUI.h"

#include <algorithm>
#include <charconv>
#include <span>

#include "engine/core/Wait.h"
#include "plimora/core/Utility.h"
#include "plimora/session/ChatManager.h"
#include "plimora/session/SessionManager.h"

namespace Plimora {

// Page size and event handles are left at their defaults, so a copy never holds its source's
// subscriptions.
ChatMemberListUI::ChatMemberListUI(const ChatMemberListUI& other)
    : UI::ItemPanelUIBase<ChatMemberCellUI, UI::ImageItemData>(other),
      _pageController(other._pageController),
      _kickOutGuide(other._kickOutGuide),
      _cellTemplate(other._cellTemplate) {}

void ChatMemberListUI::Init() {
  auto* root = _itemsRoot ? dynamic_cast<Engine::RectTransform*>(_itemsRoot.get()) : nullptr;
  // At least one row per page, even when the root is missing or lower than a cell.
  _itemCountPerPage = std::max(1, Utility::GetItemCountPerPage(kCellHeight, root));
}

void ChatMemberListUI::BindEvent() {
  ItemPanelUIBase::BindEvent();
  if (_pageController) {
    // Subscribes before the first page is invoked, so that UpdateMembers hears of it. A negative
    // current page means none has been chosen yet.
    _pageHandle = _pageController->OnPageChanged().Add([this](int page) { UpdateMembers(page); });
    if (_pageController->CurrentPage() < 0) _pageController->InvokeFirstPage();
  }
  _usersHandle = ChatManager::Instance()->OnChatChannelUserChanged.Add(
      [this](std::vector<UserInfo> users) { OnChatChannelUserChanged(users); });
}

void ChatMemberListUI::UnbindEvent() {
  ItemPanelUIBase::UnbindEvent();
  if (_pageController) {
    _pageController->OnPageChanged().Remove(_pageHandle);
    _pageController->Clean();
  }
  // The chat manager may already be gone at this point, hence the null check.
  if (ChatManager* chat = ChatManager::GetInstance()) chat->OnChatChannelUserChanged.Remove(_usersHandle);
  _pageHandle = _usersHandle = 0;
}

// The list passed in is not used; UpdateMembers reads the records from ChatManager again. A
// negative page counts as page 0.
void ChatMemberListUI::OnChatChannelUserChanged(const std::vector<UserInfo>&) {
  UpdateMembers(_pageController ? std::max(0, _pageController->CurrentPage()) : 0);
  const SessionManager* sessions = SessionManager::GetInstance();
  if (sessions && sessions->Mode() == SessionManager::SessionMode::Host) ItemsUIUpdate();
}

void ChatMemberListUI::UpdateMembers(int page) {
  const ChatManager* chat = ChatManager::GetInstance();
  const int total = chat ? chat->GetChatChannelUserCount() : 0;
  std::vector<ModelPtr> models;
  if (const auto users = chat ? chat->GetUserInfosInChatChannel() : std::nullopt) {
    for (const UserInfo& user : *users) {
      std::int32_t id = 0;
      const std::string& text = user.UserSeqNo;
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
      // The whole text must be a number that fits 32 bits: "12" passes, while "12a", an empty text
      // or a larger number drops the record.
      if (error != std::errc() || end != text.data() + text.size() || text.empty()) continue;
      const std::string name = user.Nickname.value_or("");
      models.push_back(std::make_shared<UI::ImageItemData>(id, name, user.ProfileImageFilePath.value_or(""), name));
    }
  }
  // Sorting comes before slicing, so the order runs on across pages.
  models = Utility::OrderByAlphaNumeric(models, [](const ModelPtr& model) { return model->name; });
  // With 7 members and 3 per page, page 2 starts at 6 and shows one row; page 5 is capped to start
  // at 7 and shows none, which keeps subspan in range.
  const std::size_t first = std::min(models.size(), static_cast<std::size_t>(std::max(0, page) * _itemCountPerPage));
  const std::size_t count = std::min(models.size() - first, static_cast<std::size_t>(_itemCountPerPage));
  RefreshItems(std::span<const ModelPtr>(models).subspan(first, count));
  if (_pageController) {
    _pageController->SetTotalPageCountFromTotalItemCount(total, _itemCountPerPage);
    // With 3 pages in total, a request for page 5 becomes 2. The controller is set only when it
    // stands elsewhere.
    const int clamped = std::clamp(page, 0, _pageController->TotalPageCount() - 1);
    if (clamped != _pageController->CurrentPage()) _pageController->SetCurrentPage(clamped);
  }
  MaybeShowKickButtonGuide().Forget();
}

void ChatMemberListUI::ItemsUIUpdate() {
  for (ChatMemberCellUI* cell : Items())
    if (cell) cell->UpdateUI();
}

Engine::Task<> ChatMemberListUI::MaybeShowKickButtonGuide() {
  if (!_kickOutGuide || GuideUI::HasGuideKey(_kickOutGuide->Guidekey())) co_return;
  Engine::Ref<ChatMemberListUI> self(this);
  co_await Engine::NextFrame();
  // During the wait the list or guide may have gone, or another refresh may have recorded the key,
  // so everything is tested again.
  if (!self || !self->_kickOutGuide || GuideUI::HasGuideKey(self->_kickOutGuide->Guidekey())) co_return;
  // Stops at the first usable button. When no row has one, as for a guest, the guide stays hidden
  // and the next refresh tries again.
  for (ChatMemberCellUI* cell : self->Items()) {
    if (!cell || !cell->InteractableKickOutButton()) continue;
    // Its first frame shows it and records its key.
    self->_kickOutGuide->transform()->SetPosition(cell->KickOutButton()->transform()->position());
    self->_kickOutGuide->gameObject()->SetActive(true);
    co_return;
  }
}

}  // namespace Plimora
