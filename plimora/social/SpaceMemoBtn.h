// SpaceMemoBtn: the post-it object of the family home. Near the player it shows its world button
// and the HUD's memo button, the guide character explains it once per run, and its bell rings while
// post-its wait unread. Without a memo of its own it opens the home's post-it list; with one, its
// HUD button opens the memo through the read animation and shows it in the home's memo panel. Owned
// by its GameObject (the template kTemplate, made by the home); main thread only.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Highlighter.h"
#include "plimora/social/MemoBtn.h"

namespace Plimora {

class SpaceMemoBtn : public MemoBtn {
 public:
  static constexpr const char* kGuideNpc = "Nimbi";
  static constexpr const char* kReadGuideTalk = "02001";
  static constexpr const char* kWriteGuideTalk = "02002";
  static constexpr Engine::Color HighlightColor{4 / 255.0f, 207 / 255.0f, 1, 1};
  static constexpr Engine::Color MoveDisableColor{1, 0, 0, 1};
  static constexpr Engine::Color Moveablecolor{0, 0.962264f, 0, 1};
  // Each guide talk plays once per run, whichever post-it object the player meets first.
  static inline bool ShouldGuideToWrite = true;
  static inline bool ShouldGuideToRead = true;

  // ---- set on the template ----
  Engine::Ref<Engine::GameObject> _readMeUI;
  Engine::Ref<Engine::GameObject> _interactionBtnObj;

  // Run last when a memo read from this object has been closed; the home sets it.
  std::function<void()> onClosed;

  SpaceMemoBtn() = default;
  SpaceMemoBtn(const SpaceMemoBtn& other);

  void Awake() override;
  void OnStartInteraction() override;
  void OnFinshInteraction() override;

  const std::string& MemoID() const { return _memoID; }
  bool IsWritedMemo() const { return !_memoID.empty(); }
  const std::string& SenderNickName() const { return _senderNickName; }
  void SetMemo(std::string id, std::string sender);
  void ClearBtn();
  void SetActiveReadMeUI(bool value);
  bool IsReadMeShown() const { return _readMeUI && _readMeUI->activeSelf(); }
  void SetHighlight(bool value);
  // The world button: the home's post-it list, with this button hidden while it is open.
  void OnClickInteractionBtn();
  // Binds the home's memo panel to the post-it list for a memo read from this object.
  void AssignAction();

 protected:
  void PrepareReadMemo() override;
  void OnOpened() override;
  void OnClosed() override;
  void OnFailReadMemo() override;

 private:
  static void OpenMemoList(const std::optional<std::vector<Engine::GameObject*>>& hide);

  std::string _memoID;
  std::string _senderNickName;
  Engine::Ref<Engine::Highlighter> _highlighter;
};

}  // namespace Plimora
