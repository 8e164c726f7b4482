/*
 * Shows the notifications a page at a time and tells the backend which unread ones were on screen.
 * Paging and closing start UploadReadData, which collects the unread rows from the list area
 * itself; showing and paging start SetScrollView, which clears and refills that area. The rows are
 * the only record of what was shown, so an upload has to start before the rows go. Several loads
 * may overlap, and load_ decides which answer counts.
 */
#include "plimora/social/PushNotificationCommonUI.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/PlimoraDataBaseExtension.h"
#include "plimora/core/Utility.h"
#include "plimora/social/PushNotificationScrollItem.h"
#include "plimora/social/PushNotificationUI.h"

namespace Plimora {

// Copies the template's references only. The page index, page size and load number start from
// their defaults, so a copy does not carry on the paging of its source.
PushNotificationCommonUI::PushNotificationCommonUI(const PushNotificationCommonUI& other)
    : UI::CommonSideUI(other),
      alertObject(other.alertObject),
      noAlertObject(other.noAlertObject),
      scrollView(other.scrollView),
      contentsArea(other.contentsArea),
      scrollItem(other.scrollItem) {}

// A list area lower than one row still shows one row a page.
void PushNotificationCommonUI::Awake() {
  itemCountPerPage = std::max(1, Utility::GetItemCountPerPage(cellHeight, contentsArea.get()));
}

// The first page may have come in before this first frame: the mark follows the flag rather than
// being hidden over it.
void PushNotificationCommonUI::Start() {
  UI::CommonSideUI::Start();
  UpdateAlertObject();
  Engine::Ref<PushNotificationCommonUI> self(this);
  const std::pair<Engine::Button*, int> arrows[] = {{leftButton.get(), -1}, {rightButton.get(), 1}};
  for (auto [arrow, step] : arrows) {
    if (!arrow) continue;
    // Clearing first leaves this handler as the arrow's only one, so a press moves by a single
    // step.
    arrow->onClick.RemoveAllListeners();
    // The init-capture of step is needed before C++20, where a lambda cannot capture a structured
    // binding by name.
    arrow->onClick.AddListener([self, step = step] {
      if (self) self->MovePage(step);
    });
  }
}

void PushNotificationCommonUI::MovePage(int step) {
  currentIdx += step;
  // Has to come before SetScrollView, which destroys the rows this call reads.
  UploadReadData().Forget();
  SetScrollView().Forget();
}

void PushNotificationCommonUI::OnClose() {
  UploadReadData().Forget();
  ClearContentAreaChildren();
  // The search starts at this object and climbs. Without a PushNotificationUI on the way up, the
  // rows still go but nothing is closed.
  Engine::Transform* up = transform();
  while (up && !up->gameObject()->GetComponent<PushNotificationUI>()) up = up->parent();
  if (up) up->gameObject()->GetComponent<PushNotificationUI>()->CloseUI();
}

void PushNotificationCommonUI::Show() {
  currentIdx = 0;
  gameObject()->SetActive(true);
  SetScrollView().Forget();
}

Engine::Task<> PushNotificationCommonUI::SetScrollView() {
  Engine::Ref<PushNotificationCommonUI> self(this);
  // With loads 2 and 3 under way, the answer to 2 is dropped whichever arrives first.
  const int load = ++load_;
  ClearContentAreaChildren();
  // currentIdx counts from 0, the backend's pages from 1.
  std::optional<Network::PushNotification> page =
      co_await Network::MiboNetworkManager::Instance().GetPushNotiListByPage(currentIdx + 1, itemCountPerPage);
  // The panel may have been destroyed during the wait, so self is tested before any member is
  // touched.
  if (!self || load != self->load_) co_return;
  if (scrollView) scrollView->SetActive(page.has_value());
  if (noAlertObject) noAlertObject->SetActive(!page.has_value());
  UpdateAlertObject();
  if (!page) co_return UpdatePageUI(1);
  ClearContentAreaChildren();
  for (const Network::PushNotificationItem& item : page->pushNotiList)
    if (scrollItem && contentsArea) Engine::Instantiate(scrollItem.get(), contentsArea.get(), false)->Set(item);
  UpdatePageUI(page->totalPageCount);
}

// The unread rows are taken before anything clears them; the flag is asked after the report,
// whether or not it went through.
Engine::Task<> PushNotificationCommonUI::UploadReadData() {
  Engine::Ref<PushNotificationCommonUI> self(this);
  std::vector<std::int32_t> unread;
  if (contentsArea)
    for (Engine::Transform* row : contentsArea->children())
      if (auto* item = row->gameObject()->GetComponent<PushNotificationScrollItem>(); item && !item->GetItem().pushMessageReadBool())
        unread.push_back(item->GetItem().pushMessageSeqNo);
  if (!unread.empty()) {
    Network::MiboNetworkManager& network = Network::MiboNetworkManager::Instance();
    // Awaited in turn, because UpdateAlertObject below reads the sign-in record, which must
    // already hold the refreshed flag.
    co_await network.UpdatePushNotiReadYN(std::move(unread), true);
    co_await network.GetNewPushYn();
  }
  if (self) self->UpdateAlertObject();
}

void PushNotificationCommonUI::UpdateAlertObject() {
  const Network::UserData& user = Network::MiboNetworkManager::Instance().GetUserData();
  const std::optional<Network::ResSignIn>& record = user.signInInfo();
  // Without a sign-in record the mark stays off.
  const bool fresh = record && Network::PlimoraDataBaseExtension::StringToBool(record->pushNoticeInfo.newPushYn, false);
  if (alertObject) alertObject->SetActive(fresh);
}

void PushNotificationCommonUI::ClearContentAreaChildren() {
  if (!contentsArea) return;
  // A copy of the child list, so destroying rows cannot disturb the walk.
  const std::vector<Engine::Transform*> rows = contentsArea->children();
  for (Engine::Transform* row : rows) Engine::Destroy(row->gameObject());
}

// A backend that counts no pages still shows the one page it answered.
void PushNotificationCommonUI::UpdatePageUI(int totalPage) {
  totalPage = std::max(totalPage, 1);
  // With 5 pushes at 3 a page the total is 2: index 0 has only the right arrow on and reads "1/2",
  // index 1 only the left and reads "2/2".
  if (leftButton) leftButton->SetInteractable(currentIdx > 0);
  if (rightButton) rightButton->SetInteractable(currentIdx < totalPage - 1);
  if (pageText) pageText->SetText(std::to_string(currentIdx + 1) + "/" + std::to_string(totalPage));
}

}  // namespace Plimora
