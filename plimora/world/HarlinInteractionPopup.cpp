/*
 * Holds the county's popup boards as a table and turns each into a popup template with its text,
 * close button and action buttons. A click goes through the listener made in Bind to one of the
 * popup's public methods, which open a link, a linked video or a backend video asset.
 */
#include "plimora/world/HarlinInteractionPopup.h"

#include <functional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/NativeActivity.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "plimora/core/Client.h"
#include "plimora/media/MediaViewUI.h"
#include "plimora/media/WLWebViewUI.h"
#include "plimora/ui/NotificationPanel.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/UIBlueprints.h"
#include "plimora/ui/UIBuild.h"
#include "plimora/world/MediaUtility.h"

namespace Plimora {

// The board's flag picks the route: the first two boards open links in the web view, the third
// hands them to the platform.
void HarlinInteractionPopup::OpenUrlUsingSetting(const std::string& url) {
  if (showWebView)
    ShowWebView(url);
  else
    OpenUrl(url);
}

void HarlinInteractionPopup::ShowWebView(const std::string& url) {
  ClosePopup();
  WLWebViewUI* page = UI::PlimoraUIManager::Instance().RequestGetUI<WLWebViewUI>(true);
  if (!page) return;  // the manager has warned
  page->Show(url, content ? content->text() : std::string(), true).Forget();
}

// An empty address is ignored. Unlike the other actions, this one doesn't close the popup.
void HarlinInteractionPopup::OpenUrl(const std::string& url) {
  if (!url.empty()) Engine::NativeActivity::openURL(url);
}

// Without a client or its full screen viewer the popup still closes, but nothing plays.
void HarlinInteractionPopup::PlayVideoFromUrl(const std::string& url) {
  ClosePopup();
  if (Client* client = Client::GetInstance())
    if (MediaViewUI* viewer = client->FullScreenMediaView()) viewer->ShowYoutubeVideo(url);
}

void HarlinInteractionPopup::PlayVideoFromAssetSeqNo(std::int32_t assetSeqNo) {
  ClosePopup();
  MediaUtility::PlayVideoFromAssetSeqNo(assetSeqNo).Forget();
}

namespace {

enum class Action { Link, VideoLink, AssetVideo };

// The action decides which field counts: the two link actions read url, AssetVideo reads
// assetSeqNo, and the other field is left empty or 0.
struct BoardButton {
  const char* caption;
  Action action;
  const char* url;
  std::int32_t assetSeqNo;
};

struct Board {
  const char* content;
  bool showWebView;
  std::vector<BoardButton> buttons;
};

// The edition's boards, by popup index. The county's pages live under its own address.
const std::vector<Board>& Boards() {
  // Static, because the registered templates keep references to these entries and may be built
  // much later. The position in the list is the popup index, so reordering boards changes which
  // popup an index opens.
  static const std::vector<Board> boards = {
      {"하를린군 관광 안내",
       true,
       {{"관광 안내", Action::Link, "https://harlin.example/tour", 0},
        {"홍보 영상", Action::VideoLink, "https://video.example/watch?v=harlin-tour", 0}}},
      {"하를린군 소개 영상",
       true,
       {{"영상 보기", Action::AssetVideo, "", -103},
        {"군청 홈페이지", Action::Link, "https://harlin.example", 0}}},
      {"하를린 특산물", false, {{"특산물 장터", Action::Link, "https://harlin.example/market", 0}}},
  };
  return boards;
}

// The listener copies the spec and checks its Ref to the popup, so it depends on neither outliving
// it. The second board's first button, for example, calls PlayVideoFromAssetSeqNo(-103).
void Bind(Engine::Button* button, HarlinInteractionPopup* popup, const BoardButton& spec) {
  button->onClick.AddPersistentListener([self = Engine::Ref<HarlinInteractionPopup>(popup), spec] {
    if (!self) return;
    switch (spec.action) {
      case Action::Link: self->OpenUrlUsingSetting(spec.url); return;
      case Action::VideoLink: self->PlayVideoFromUrl(spec.url); return;
      case Action::AssetVideo: self->PlayVideoFromAssetSeqNo(spec.assetSeqNo); return;
    }
  });
}

void Build(Engine::GameObject& root, const Board& board) {
  UI::NotificationPanel* panel = UI::UIBlueprints::BuildPopupRoot(root);
  Engine::RectTransform* box = UI::UIBlueprints::BuildPopupBox(root, {900, 520});
  Engine::RectTransform* lines = UI::UIBuild::Child("Lines", box, {800, 120}, {0, 120});
  Engine::Text* content = UI::UIBuild::MakeLabel("Content", lines, board.content, {800, 120}, 40);
  content->SetColor(Engine::Color::black());
  Engine::Button* close = UI::UIBuild::MakeButton("CloseButton", box, "", {80, 80}, {400, 210});
  Engine::RectTransform* row = UI::UIBuild::Child("Buttons", box, {800, 100}, {0, 80}, {0.5f, 0}, {0.5f, 0});
  auto* layout = row->gameObject()->AddComponent<Engine::HorizontalLayoutGroup>();
  layout->SetSpacing(20);
  // The buttons keep their own width of 300: two with the spacing take 620 of the row's 800, while
  // three would need 940 and overflow.
  layout->SetChildControlWidth(false);
  layout->SetChildControlHeight(false);

  auto* popup = root.AddComponent<HarlinInteractionPopup>();
  popup->notificationManager = panel;
  popup->content = content;
  popup->closeButton = close;
  popup->showWebView = board.showWebView;
  int index = 0;
  for (const BoardButton& spec : board.buttons) {
    Engine::Button* button =
        UI::UIBuild::MakeButton("Button" + std::to_string(index++), row, spec.caption, {300, 100});
    Bind(button, popup, spec);
  }
}

}  // namespace

// Adds one template per board, named from its index: 0, 1 and 2 for the three boards.
void HarlinInteractionPopup::RegisterTemplates() {
  const std::vector<Board>& boards = Boards();
  for (std::size_t i = 0; i < boards.size(); ++i) {
    UI::UIBlueprints::AddLocalPopup(kBlueprintFolder + PopupName(static_cast<std::int32_t>(i)),
                                    [&board = boards[i]](Engine::GameObject& root) { Build(root, board); });
  }
}

}  // namespace Plimora
