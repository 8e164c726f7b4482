/*
 * Runs the question panel from opening to closing and adds each variant's outgoing action. Appear
 * makes the panel clickable, refills the pages and clears the choice. OnItemClicked copies the
 * chosen question into selectedModel, which is handed to the answer view and read by the partner's
 * button; returning to the pages drops it. Disappear blocks input first and then waits out the
 * closing.
 */
#include "plimora/companions/QnAUI.h"

#include "engine/core/Log.h"
#include "engine/platform/NativeActivity.h"
#include "plimora/companions/NPCDialogUI.h"
#include "plimora/core/AppSettings.h"

namespace Plimora {

namespace {

// An entry of a question's extra data, or null with a log when the data lacks it.
const std::string* QnAExtraEntry(const std::shared_ptr<QnAModel>& model, const char* key) {
  // No question chosen is an ordinary case and is not logged.
  if (!model) return nullptr;
  auto it = model->additionalInfo.find(key);
  if (it != model->additionalInfo.end()) return &it->second;
  Engine::Debug::LogError(std::string("[ReadwellQnAUI] the question has no \"") + key + "\" entry");
  return nullptr;
}

}  // namespace

void QnAUI::Awake() {
  if (_canvasGroup) _canvasGroup->SetBlocksRaycasts(false);
}

void QnAUI::Appear(const std::string& npcName) {
  npcName_ = npcName;
  closing_ = false;
  if (_popupContentNotificationManager) _popupContentNotificationManager->OpenWindow();
  if (_canvasGroup) _canvasGroup->SetBlocksRaycasts(true);
  if (_pageContent) _pageContent->InitPage(_qnaModels.get());
  if (_npcImage) _npcImage->SetTexture(NPCDialogUI::LoadPicture(npcName));
  ShowPageContentUI();
}

void QnAUI::ShowPageContentUI() {
  selectedModel = nullptr;
  if (_pageContent) _pageContent->gameObject()->SetActive(true);
  if (_detailContent) _detailContent->gameObject()->SetActive(false);
}

void QnAUI::ShowDetailContentUI() {
  if (_pageContent) _pageContent->gameObject()->SetActive(false);
  if (_detailContent) _detailContent->gameObject()->SetActive(true);
}

void QnAUI::OnItemClicked(int itemId) {
  if (!_qnaModels) return;
  auto it = _qnaModels->models.find(itemId);
  if (it == _qnaModels->models.end()) return;
  // A copy, so later changes to the asset's entry do not reach the open answer.
  selectedModel = std::make_shared<QnAModel>(it->second);
  if (_detailContent) _detailContent->AssignModel(selectedModel);
  ShowDetailContentUI();
}

Engine::Task<> QnAUI::Disappear() {
  // The panel can be destroyed during the delay, so closing_ is reset only if this reference still
  // holds.
  Engine::Ref<QnAUI> self(this);
  closing_ = true;
  if (_canvasGroup) _canvasGroup->SetBlocksRaycasts(false);
  if (_popupContentNotificationManager) _popupContentNotificationManager->CloseWindow();
  co_await Engine::Delay(closeDuration);
  if (self) self->closing_ = false;
}

std::string NQPlazaQnAUI::CALL_COMMAND() { return "tel:" + AppSettings::Current().callCenterNumber; }

void NQPlazaQnAUI::OnCallCenterButtonClicked() {
  // Without a number the link would be a bare "tel:", so nothing is opened.
  if (AppSettings::Current().callCenterNumber.empty()) {
    Engine::Debug::LogError("[NQPlazaQnAUI] no call-centre number is configured");
    return;
  }
  Engine::NativeActivity::openURL(CALL_COMMAND());
}

void ReadwellQnAUI::OnItemClicked(int itemId) {
  // The base sets selectedModel first. For an id the data lacks it leaves selectedModel as it was,
  // null while the pages show, and the label is then untouched.
  QnAUI::OnItemClicked(itemId);
  if (const std::string* name = QnAExtraEntry(selectedModel, kButtonNameKey))
    if (_detailOtherButtonText) _detailOtherButtonText->SetText(*name);
}

void ReadwellQnAUI::OnDetailReadwellViewClicked() {
  if (const std::string* url = QnAExtraEntry(selectedModel, kUrlKey)) Engine::NativeActivity::openURL(*url);
}

}  // namespace Plimora
