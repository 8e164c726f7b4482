// QnAPageContentUI: the question pages of a Q&A panel: one title label per question slot across all
// pages, one page shown at a time, and a next button that wraps around (labelled back and forth when
// there are exactly two pages). Owned by its GameObject; main thread only.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "plimora/companions/QnAModels.h"

namespace Plimora {

class QnAPageContentUI : public Engine::Behaviour {
 public:
  static constexpr const char* BTN_PREV_PAGE = "이전 페이지";
  static constexpr const char* BTN_NEXT_PAGE = "다음 페이지";

  // Set on the template.
  std::vector<Engine::Ref<Engine::GameObject>> pages;
  Engine::Ref<Engine::Button> _nextButton;
  std::vector<Engine::Ref<Engine::Text>> _pageTitles;

  QnAPageContentUI() = default;
  QnAPageContentUI(const QnAPageContentUI& other) = default;

  // Titles the slots the data holds (none without data) and shows the first page.
  void InitPage(const QnAModels* models);
  void ShowCurrentPage();
  void OnNextPageButtonClicked();

  int currentPage() const { return currentPage_; }
  // The label inside the next button, found among its children on first use.
  Engine::Text* NextButtonText();

 private:
  Engine::Ref<Engine::Text> _nextButtonText;
  int currentPage_ = 0;
};

}  // namespace Plimora
