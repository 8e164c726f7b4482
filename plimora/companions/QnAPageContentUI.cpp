/*
 * Fills the question labels from the data and keeps one page active, with currentPage_ as the
 * state that InitPage resets, the next button advances and ShowCurrentPage applies to the scene.
 */
#include "plimora/companions/QnAPageContentUI.h"

namespace Plimora {

Engine::Text* QnAPageContentUI::NextButtonText() {
  if (!_nextButtonText && _nextButton) _nextButtonText = _nextButton->GetComponentInChildren<Engine::Text>(true);
  return _nextButtonText.get();
}

void QnAPageContentUI::InitPage(const QnAModels* models) {
  // A slot beyond the labels is skipped, and a label without a question keeps its text.
  if (models)
    for (const auto& [slot, model] : models->models)
      if (slot >= 0 && static_cast<std::size_t>(slot) < _pageTitles.size() && _pageTitles[slot])
        _pageTitles[slot]->SetText(model.title);
  currentPage_ = 0;
  ShowCurrentPage();
}

void QnAPageContentUI::ShowCurrentPage() {
  for (std::size_t i = 0; i < pages.size(); ++i)
    if (pages[i]) pages[i]->SetActive(static_cast<int>(i) == currentPage_);
  if (!_nextButton) return;
  _nextButton->gameObject()->SetActive(pages.size() > 1);
  // Only with two pages can the button mean back, so otherwise its label stays as built.
  if (pages.size() != 2) return;
  if (Engine::Text* label = NextButtonText()) label->SetText(currentPage_ == 1 ? BTN_PREV_PAGE : BTN_NEXT_PAGE);
}

void QnAPageContentUI::OnNextPageButtonClicked() {
  if (pages.empty()) return;
  currentPage_ = (currentPage_ + 1) % static_cast<int>(pages.size());
  ShowCurrentPage();
}

}  // namespace Plimora
