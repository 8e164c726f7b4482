// The layout of the Q&A panels: the NPC's picture, pages of question buttons, the answer view with
// its title and answer boxes, and each variant's extra button.
#include "plimora/companions/QnAUIBlueprint.h"

#include <string>

#include "plimora/core/ResourceManager.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {

namespace {

namespace B = UI::UIBuild;

constexpr int kQnAQuestionsPerPage = QnAUIBlueprint::kQuestionsPerPage;
constexpr float kQnAPanelWidth = 1000;

// Builds pageCount pages of question buttons, plus the button that turns them. Slots run on across
// pages: with 4 a page, the second button of the second page is 1 * 4 + 1 = slot 5.
void BuildQnAPages(QnAUI& qna, Engine::Transform* root, int pageCount) {
  Engine::RectTransform* holder = B::Child("PageContent", root, {kQnAPanelWidth, 700}, {0, -40});
  auto* pages = holder->gameObject()->AddComponent<QnAPageContentUI>();
  const Engine::Ref<QnAUI> self(&qna);
  for (int p = 0; p < pageCount; ++p) {
    Engine::RectTransform* page = B::Child("Page" + std::to_string(p), holder, {kQnAPanelWidth, 600}, {0, 40});
    // Added in page order, since QnAPageContentUI compares an entry's index with its current page.
    pages->pages.emplace_back(page->gameObject());
    for (int q = 0; q < kQnAQuestionsPerPage; ++q) {
      const int slot = p * kQnAQuestionsPerPage + q;
      // Rows sit 140 apart at 210, 70, -70 and -210; with buttons 120 high that leaves 20 between
      // them.
      Engine::Button* question = B::MakeButton("Question" + std::to_string(slot), page, "-", {900, 120},
                                               {0, 210 - 140 * static_cast<float>(q)});
      // OnItemClicked is virtual, so a call through the QnAUI reference still runs a variant's
      // override. The slot is captured by value, one for each button.
      question->onClick.AddPersistentListener([self, slot] {
        if (self) self->OnItemClicked(slot);
      });
      // One label for each slot, in slot order: InitPage uses the slot as the index into
      // _pageTitles.
      pages->_pageTitles.emplace_back(question->GetComponentInChildren<Engine::Text>(true));
    }
  }
  const Engine::Ref<QnAPageContentUI> pageRef(pages);
  // A child of the holder, not of a page, so switching a page off leaves it up.
  pages->_nextButton = B::MakeButton("NextButton", holder, QnAPageContentUI::BTN_NEXT_PAGE, {300, 80}, {0, -310});
  pages->_nextButton->onClick.AddPersistentListener([pageRef] {
    if (pageRef) pageRef->OnNextPageButtonClicked();
  });
  qna._pageContent = pages;
}

void BuildQnADetail(QnAUI& qna, Engine::Transform* root) {
  Engine::RectTransform* holder = B::Child("DetailContent", root, {kQnAPanelWidth, 700}, {0, -40});
  auto* detail = holder->gameObject()->AddComponent<QnADetailContentUI>();
  // The title box sits on top and the answer box right below it, whatever their heights.
  detail->rtTitle = B::Child("Title", holder, {kQnAPanelWidth, QnADetailContentUI::kTitleHeight}, {0, 0},
                             {0.5f, 1}, {0.5f, 1});
  // With anchor and pivot both at the top edge, a change of height moves only the lower edge.
  detail->rtTitle->SetPivot({0.5f, 1});
  detail->textTitle = B::MakeLabel("TitleText", detail->rtTitle.get(), "", {kQnAPanelWidth, 100});
  detail->rtContent = B::Child("Content", holder, {kQnAPanelWidth, QnADetailContentUI::kContentHeight}, {0, 0},
                               {0.5f, 0}, {0.5f, 0});
  // Held at the bottom edge in the same way, so a change of height moves only the upper edge.
  detail->rtContent->SetPivot({0.5f, 0});
  detail->textContent = B::MakeLabel("ContentText", detail->rtContent.get(), "", {kQnAPanelWidth, 480}, 30);
  detail->textContent->SetAlignment(Engine::TextAnchor::UpperLeft);
  const Engine::Ref<QnAUI> self(&qna);
  B::MakeButton("BackButton", holder, "목록", {200, 80}, {-400, -320})->onClick.AddPersistentListener([self] {
    if (self) self->ShowPageContentUI();
  });
  // The answer view starts hidden; ShowDetailContentUI turns it on once a question is chosen.
  holder->gameObject()->SetActive(false);
  qna._detailContent = detail;
}

std::shared_ptr<QnAModels> ShippedQnAModels(const char* path) {
  QnAModels::Register();
  return ResourceManager::Load<QnAModels>(path, ".asset");
}

// Without data the panel still gets one page, whose buttons keep their placeholder text.
int QnAPagesFor(const std::shared_ptr<QnAModels>& models) {
  return models ? models->PageCount(kQnAQuestionsPerPage) : 1;
}

}  // namespace

// Shared by both variants. It sets _popupContentNotificationManager and _detailContent, under
// which the variants hang their own buttons, so it has to run before those are made.
void QnAUIBlueprint::BuildInto(Engine::GameObject& root, QnAUI& qna, int pageCount) {
  B::Place(root, {kQnAPanelWidth, 900});
  qna._canvasGroup = root.AddComponent<Engine::CanvasGroup>();
  qna._canvasGroup->SetBlocksRaycasts(false);
  // The animated part is the content, so the panel itself stays up until its owner hides it.
  Engine::RectTransform* content = B::StretchChild("PopupContent", root.transform());
  B::Fill(*content->gameObject(), Engine::Color::white());
  content->gameObject()->AddComponent<Engine::CanvasGroup>();
  qna._popupContentNotificationManager = content->gameObject()->AddComponent<UI::NotificationPanel>();
  qna._npcImage = B::Child("NpcImage", content, {200, 200}, {-560, 300})->gameObject()->AddComponent<Engine::RawImage>();
  qna.closeButton = B::MakeButton("CloseButton", content, "X", {80, 80}, {450, 400});
  BuildQnAPages(qna, content, pageCount);
  BuildQnADetail(qna, content);
}

NQPlazaQnAUI* QnAUIBlueprint::BuildNQPlaza(Engine::GameObject& root, int pageCount) {
  auto* qna = root.AddComponent<NQPlazaQnAUI>();
  BuildInto(root, *qna, pageCount);
  const Engine::Ref<NQPlazaQnAUI> self(qna);
  // Placed in the animated content rather than on the root, so it comes and goes with the rest of
  // the panel.
  B::MakeButton("CallCenterButton", qna->_popupContentNotificationManager->transform(), "상담 전화", {240, 80}, {300, -400})
      ->onClick.AddPersistentListener([self] {
        if (self) self->OnCallCenterButtonClicked();
      });
  return qna;
}

ReadwellQnAUI* QnAUIBlueprint::BuildReadwell(Engine::GameObject& root, int pageCount) {
  auto* qna = root.AddComponent<ReadwellQnAUI>();
  BuildInto(root, *qna, pageCount);
  const Engine::Ref<ReadwellQnAUI> self(qna);
  // Hangs under the answer view, so it shows only while an answer does. Its "-" is replaced by the
  // question's own label in OnItemClicked.
  Engine::Button* other =
      B::MakeButton("DetailOtherButton", qna->_detailContent->transform(), "-", {300, 80}, {300, -320});
  other->onClick.AddPersistentListener([self] {
    if (self) self->OnDetailReadwellViewClicked();
  });
  qna->_detailOtherButtonText = other->GetComponentInChildren<Engine::Text>(true);
  return qna;
}

NQPlazaQnAUI* QnAUIBlueprint::BuildShippedNQPlaza(Engine::GameObject& root) {
  // Loaded before building because the page count comes from the data; the pointer is moved into
  // the panel only after that count.
  std::shared_ptr<QnAModels> models = ShippedQnAModels(QnAModels::kNQPlazaPath);
  NQPlazaQnAUI* qna = BuildNQPlaza(root, QnAPagesFor(models));
  qna->_qnaModels = std::move(models);
  return qna;
}

ReadwellQnAUI* QnAUIBlueprint::BuildShippedReadwell(Engine::GameObject& root) {
  std::shared_ptr<QnAModels> models = ShippedQnAModels(QnAModels::kReadwellPath);
  ReadwellQnAUI* qna = BuildReadwell(root, QnAPagesFor(models));
  qna->_qnaModels = std::move(models);
  return qna;
}

}  // namespace Plimora
