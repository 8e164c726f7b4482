// PushNotificationCommonUI: the paged list of the push notifications the backend kept for the user,
// on a side frame: as many rows of 188 as the list area holds per page, in the backend's order.
// Paging on or leaving first reports the unread rows that were shown as read and refreshes the
// new-push flag, which the mark follows. Owned by its GameObject inside PushNotificationUI; main
// thread only.
#pragma once

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "plimora/ui/CommonSideUI.h"

namespace Plimora {

class PushNotificationScrollItem;

class PushNotificationCommonUI : public UI::CommonSideUI {
 public:
  static constexpr float cellHeight = 188;

  // Set on the template.
  Engine::Ref<Engine::GameObject> alertObject;    // the new-push mark
  Engine::Ref<Engine::GameObject> noAlertObject;  // the empty view
  Engine::Ref<Engine::GameObject> scrollView;
  Engine::Ref<Engine::RectTransform> contentsArea;
  Engine::Ref<PushNotificationScrollItem> scrollItem;  // the row template

  PushNotificationCommonUI() = default;
  PushNotificationCommonUI(const PushNotificationCommonUI& other);

  int CurrentIdx() const { return currentIdx; }
  int ItemCountPerPage() const { return itemCountPerPage; }

  void Show();
  Engine::Task<> SetScrollView();
  Engine::Task<> UploadReadData();
  void UpdateAlertObject();
  void ClearContentAreaChildren();
  void UpdatePageUI(int totalPage);

  void Awake() override;
  void Start() override;
  // The back button: the shown page is reported, the rows go and the panel closes.
  void OnClose() override;

 private:
  void MovePage(int step);

  int currentIdx = 0;
  int itemCountPerPage = 1;
  int load_ = 0;  // the page load under way; an older answer is dropped
};

}  // namespace Plimora
