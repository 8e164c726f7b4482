// NoticeItem: one page of the notice popup: the post's picture once downloaded, its title (the
// first 20 characters) and a button that opens the post's link in the phone's browser. Owned by
// its GameObject under the popup's carousel; its download stops with it. Main thread only.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "plimora/backend/LobbyRecords.h"
#include "plimora/ui/SnapScrollViewerItem.h"

namespace Plimora {

class NoticeItem : public UI::SnapScrollViewerItem {
 public:
  static constexpr int kTitleLength = 20;

  // Set on the template; either may be absent.
  Engine::Ref<Engine::Text> text;
  Engine::Ref<Engine::Button> button;

  NoticeItem() = default;
  NoticeItem(const NoticeItem& other) = default;

  void Create(const Network::ResGetPopupPostListForAppStart::Post& post);
  // Opens an https address in the browser; any other scheme from the server is not opened.
  static void OpenLink(const std::string& url);
};

}  // namespace Plimora
