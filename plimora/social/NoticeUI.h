// NoticeUI: the notice popup: the posts of a notice board as carousel pages (one NoticeItem each,
// advancing by themselves every 2 s), the page counter, and a toggle that keeps this kind of notice
// away for a day, remembered in the preference store as "{kind}_NoticeCloseDate". Show returns a
// task that ends once the panel has closed. A managed panel of the UI manager, reused; owned by its
// GameObject; main thread only.
//
//   notice->SetPopupTypeCode(Network::PopupPostTypeCodes::Events);
//   if (notice->IsShow()) co_await notice->Show(board.eventInfo, false);   // until the user closes it
#pragma once

#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "plimora/backend/LobbyRecords.h"
#include "plimora/ui/SnapScrollViewer.h"

namespace Engine {
class GameObject;
}

namespace Plimora {

class NoticeUI : public UI::SnapScrollViewer {
 public:
  using PostBoard = Network::ResGetPopupPostListForAppStart::PostBoardList;

  // Set on the template.
  Engine::Ref<Engine::Text> pageText;
  Engine::Ref<Engine::Toggle> toggle;

  NoticeUI() = default;
  // A copy starts closed, with nobody waiting.
  NoticeUI(const NoticeUI& other);

  static std::string CloseDateKey(Network::PopupPostTypeCodes code);

  // Which kind of notice the panel shows; its member name keys the do-not-show date.
  void SetPopupTypeCode(Network::PopupPostTypeCodes popupType) { _popupTypeCode = popupType; }
  Network::PopupPostTypeCodes PopupTypeCode() const { return _popupTypeCode; }
  // False while this kind's do-not-show date is less than a day old; otherwise that date is
  // dropped (an unreadable one too) and the notice may show.
  bool IsShow() const;
  // Opens the panel with one page per post; ends when the panel has closed.
  Engine::Task<> Show(PostBoard postBoard, bool isHiddenToggle);
  void SetButtonState(int idx) override;
  // With the toggle shown and on, this kind stays away for a day; then the pages go and it closes.
  void OnCloseButtonClicked() override;

  const std::optional<PostBoard>& ShownBoard() const { return _postBoard; }
  bool IsHiddenToggle() const { return _isHiddenToggle; }

  // The panel's template as the app ships it, built into root (NoticeUIBlueprint.cpp).
  static void BuildTemplate(Engine::GameObject& root);

  void Awake() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  static Engine::Task<> CompleteNextFrame(Engine::TaskCompletionSource<> source);

  Network::PopupPostTypeCodes _popupTypeCode = Network::PopupPostTypeCodes::Events;
  Engine::TaskCompletionSource<> completionSource;
  std::optional<PostBoard> _postBoard;
  bool _isHiddenToggle = false;
};

}  // namespace Plimora
