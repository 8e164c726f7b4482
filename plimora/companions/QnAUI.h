// QnAUI: an NPC's question-and-answer panel: the NPC's picture, pages of question buttons titled from
// the packaged Q&A data, and the answer of the chosen question. Every Appear starts on the first page
// with no question chosen; closing plays out before the panel counts as closed. NQPlazaQnAUI adds the
// call-centre dial, ReadwellQnAUI the partner's page button; their close buttons are wired by the
// indoor panel that shows them. Owned by its GameObject; main thread only.
//
//   qna->Appear("nqStaffNPC");
//   co_await qna->Disappear();
#pragma once

#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "plimora/companions/QnADetailContentUI.h"
#include "plimora/companions/QnAModels.h"
#include "plimora/companions/QnAPageContentUI.h"
#include "plimora/ui/NotificationPanel.h"

namespace Plimora {

class QnAUI : public Engine::Behaviour {
 public:
  // Set on the template; each may be absent.
  std::shared_ptr<QnAModels> _qnaModels;
  Engine::Ref<QnAPageContentUI> _pageContent;
  Engine::Ref<QnADetailContentUI> _detailContent;
  Engine::Ref<UI::NotificationPanel> _popupContentNotificationManager;
  Engine::Ref<Engine::RawImage> _npcImage;
  Engine::Ref<Engine::CanvasGroup> _canvasGroup;
  Engine::Ref<Engine::Button> closeButton;
  // Seconds the closing takes.
  float closeDuration = 0.3f;

  QnAUI() = default;
  QnAUI(const QnAUI& other) = default;

  void Awake() override;
  void Appear(const std::string& npcName);
  // Completes when the closing has played out.
  Engine::Task<> Disappear();
  void ShowPageContentUI();
  void ShowDetailContentUI();
  // The question buttons; an id the data lacks does nothing.
  virtual void OnItemClicked(int itemId);
  virtual void OnCloseButtonClicked() {}

  const std::string& NpcName() const { return npcName_; }
  const std::shared_ptr<QnAModel>& SelectedModel() const { return selectedModel; }
  bool IsClosing() const { return closing_; }

 protected:
  std::shared_ptr<QnAModel> selectedModel;

 private:
  std::string npcName_;
  bool closing_ = false;
};

class NQPlazaQnAUI : public QnAUI {
 public:
  NQPlazaQnAUI() = default;
  NQPlazaQnAUI(const NQPlazaQnAUI& other) = default;

  // The call centre's dial link, "tel:" and the deployment's number.
  static std::string CALL_COMMAND();
  void OnCallCenterButtonClicked();
};

class ReadwellQnAUI : public QnAUI {
 public:
  static constexpr const char* kButtonNameKey = "ButtonName";
  static constexpr const char* kUrlKey = "URL";

  Engine::Ref<Engine::Text> _detailOtherButtonText;

  ReadwellQnAUI() = default;
  ReadwellQnAUI(const ReadwellQnAUI& other) = default;

  void OnItemClicked(int itemId) override;
  void OnDetailReadwellViewClicked();
};

}  // namespace Plimora
