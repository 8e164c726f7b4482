// AINimbiChatUI: the full-screen guide chat: a list of speech bubbles, a text input with a send
// button and a preview of the user's avatar. It holds the current thread on the AI chat server, asks
// each typed message in it, shows the answer and closes the thread when the panel closes. A UI-manager
// panel that lives across openings; the bubbles stay until ClearItems. Main thread only.
//
//   auto* chat = PlimoraUIManager::Instance().RequestGetUI<RoadEducationAINimbiChatUI>(true);
//   chat->SetThreadID(open->threadId);
#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "plimora/avatar/Player.h"
#include "plimora/companions/aichat/AIChatTalkCellUIBase.h"
#include "plimora/companions/aichat/DefaultAIChatAnswer.h"
#include "plimora/core/TypeName.h"
#include "plimora/ui/PlimoraTextInputUI_Rich.h"
#include "plimora/ui/PlimoraUIPanelBase.h"

namespace Plimora {

class AINimbiChatUI : public UI::PlimoraUIPanelBase {
 public:
  // Set on the template.
  Engine::Ref<Engine::ScrollRect> scrollRect;
  Engine::Ref<Engine::Transform> content;
  Engine::Ref<UI::PlimoraTextInputUI_Rich> inputField;
  std::vector<Engine::Ref<AIChatTalkCellUIBase>> _talkCells;
  Engine::Ref<Player> player;
  // The preview's stage: the camera that films `player` for the panel's image. The stage (their
  // common parent) leaves the panel when the panel wakes, so the figure stands in the world.
  Engine::Ref<Engine::Camera> previewCamera;
  Engine::Ref<Engine::RawImage> previewImage;
  std::shared_ptr<DefaultAIChatAnswer> defaultAIChatAnswer;

  AINimbiChatUI() = default;
  AINimbiChatUI(const AINimbiChatUI& other) = default;

  void Awake() override;
  void OnDestroy() override;
  void OnOpenUI() override;
  void OnCloseUI() override;
  virtual void SetThreadID(const std::string& threadId);
  const std::string& ThreadID() const { return threadId; }

  void OnSendButtonClicked();
  void CreatePlayerChat(const std::string& message);
  void CreateNPCChat(const std::string& message);
  template <class T>
  T* CreateTalkCell(const std::string& text, bool addLineFeed);
  void ClearItems();
  void ScrollToEnd();
  // Bubbles on screen, oldest first.
  std::vector<AIChatTalkCellUIBase*> Cells() const;

 protected:
  std::string threadId;
  // Whether threadId still names a thread this panel has not closed.
  bool threadOpen = false;

 private:
  Engine::Task<> InitPlayer();
  void SetPreviewShown(bool shown);
  Engine::Task<> Send(std::string text);
  Engine::Task<> CloseThread(std::string thread);

  Engine::Ref<Engine::GameObject> previewStage_;
  std::shared_ptr<Engine::RenderTexture> previewTexture_;
};

template <class T>
T* AINimbiChatUI::CreateTalkCell(const std::string& text, bool addLineFeed) {
  const AIChatTalkCellUIBase* found = nullptr;
  for (const Engine::Ref<AIChatTalkCellUIBase>& cell : _talkCells)
    if (cell && typeid(*cell) == typeid(T)) {
      found = cell.get();
      break;
    }
  if (!found || !content) {
    Engine::Debug::LogError(TypeName<T>() + " 형식의 Cell UI가 없습니다.");
    return nullptr;
  }
  T* cell = Engine::Instantiate(static_cast<const T*>(found), content.get());
  cell->gameObject()->SetActive(true);
  if (!text.empty()) cell->SetText(text, addLineFeed);
  ScrollToEnd();
  return cell;
}

}  // namespace Plimora
