// LetterBoxUI: the friend letter box: received and sent tabs, the letters as cells in pages, an edit
// mode to tick and delete several, opening a letter in the photo studio's output view and replying
// through the letter panel (the memo panel bound to the letter store), which it makes on first use.
// Its own text and emoji reading panels close back to the letter selection. It redraws after every
// merge of the letter store's lists. Owned by its GameObject (the template kTemplate); main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "plimora/backend/MemoRecords.h"
#include "plimora/social/LetterCell.h"
#include "plimora/ui/DisappearObject.h"

namespace Plimora {

class GlimmetConfirmUI;
class MemoConfirmUI;
class MemoUI;

class LetterBoxUI : public Engine::Behaviour {
 public:
  static constexpr const char* kTemplate = "Blueprints/UI/LetterBoxUI";
  static constexpr const char* kMessageUI = "Blueprints/UI/MessageUI";
  static constexpr const char* kMenuCode = "2224";
  static constexpr const char* kNoReceivedText = "받은 편지가 없습니다";
  static constexpr const char* kNoSentText = "보낸 편지가 없습니다";
  static constexpr const char* kSelfReplyText = "자기 자신에게 답장할 수 없습니다.";
  static constexpr const char* kNothingTickedText = "선택된 편지가 없습니다";

  // ---- set on the template ----
  Engine::Ref<Engine::RectTransform> cellParent;
  // The reading panels of a text and of an emoji letter.
  Engine::Ref<MemoConfirmUI> memoConfirmUI;
  Engine::Ref<GlimmetConfirmUI> glimmetConfirmUI;
  // The box's canvas, which the emoji camera draws into while an emoji letter is read.
  Engine::Ref<Engine::Canvas> mainCanvas;
  Engine::Ref<Engine::Camera> glimmetCamera;
  Engine::Ref<Engine::GameObject> selectMessagePanel;
  // Child 1 of each is its overlay for the tab that is not chosen.
  Engine::Ref<Engine::GameObject> receivedMailBox;
  Engine::Ref<Engine::GameObject> sentMailBox;
  Engine::Ref<Engine::GameObject> selectAllTogglePanel;
  Engine::Ref<Engine::Toggle> selectAllToggle;
  Engine::Ref<Engine::Text> emptyLetterPanel;
  Engine::Ref<Engine::GameObject> letterEditBTN;
  Engine::Ref<Engine::GameObject> letterDeleteBTN;
  Engine::Ref<Engine::Button> leftBtn;
  Engine::Ref<Engine::Button> rightBtn;
  Engine::Ref<Engine::Text> pageNo;
  float pageWidth = -1066;

  LetterBoxUI() = default;
  LetterBoxUI(const LetterBoxUI& other);

  static bool IsNull() { return !instance_; }
  static LetterBoxUI* Instance() { return instance_.get(); }

  void Awake() override;
  void Start() override { AssginNecessaryObj(); }
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void AssginNecessaryObj();
  void Init();
  void OnClickReceivedMailBox() { ShowTab(true); }
  void OnClickSentMailBox() { ShowTab(false); }
  void UpdateCurrentList() { ShowTab(nowReceiveView); }
  void OnClickCloseBtn();
  void Appear() { disappearObject.Appear(); }
  // The letter panel, made from kMessageUI on first use and bound to the friends and the letter store.
  MemoUI* FriendMessageUI();
  void OnClickWriteNewLetter();
  void OnClickTextReplyBtn(const std::string& senderName);
  void OnClikTextCloseBtn();
  void OnClikGlimmetCloseBtn();
  // Back from a reading panel: the emoji camera off, the letter selection shown, and in the lobby
  // its download and lobby panels shown again.
  void ReturnToSelectMessage();
  void ShowMessage(const std::string& senderName, const std::string& text, const std::string& glimmetFilePath,
                   bool canReply);
  void OnClickEditLetter();
  void OnClickEditCancel();
  void OnClickSelectAll(bool isOn);
  void CheckSelectAll();
  void OnClickDeleteLetter();
  void ListLeftPage() { ShowPage(isPage - 1); }
  void ListRightPage() { ShowPage(isPage + 1); }

  bool NowReceiveView() const { return nowReceiveView; }
  bool IsEdit() const { return isEdit; }
  int Page() const { return isPage; }
  int MaxPage() const { return maxPage; }
  const std::vector<Engine::Ref<LetterCell>>& Cells() const { return isCells; }

 private:
  void ShowTab(bool received);
  void UpdateLetterList(const std::vector<Network::Messageinfo>& list);
  void ListUpdate(const std::vector<Network::Messageinfo>& list);
  void ShowPage(int page);
  LetterCell* CreateLetterCell(const Network::Messageinfo& info);
  static void ShowScenePopup(const std::string& text);

  static inline Engine::Ref<LetterBoxUI> instance_;
  std::vector<Engine::Ref<LetterCell>> letterBoxcells;
  std::vector<Engine::Ref<LetterCell>> isCells;
  UI::DisappearObject disappearObject;
  Engine::Ref<MemoUI> friendMessageUI;
  bool nowReceiveView = true;
  bool isEdit = false;
  int selectCount = 0;
  int isPage = 0;
  int maxPage = 1;
  Engine::EventHandle _mergeHandle{};
};

}  // namespace Plimora
