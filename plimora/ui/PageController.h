// PageController: the page indicator of a list screen: "current/total" in a plain label, previous
// and next buttons, and an event with the new zero-based page whenever the page changes. It starts
// unselected (page -1) with one page. Owned by its GameObject; main thread only.
//
//   pages->SetMaxPageCount(3);
//   pages->OnPageChanged().Add([this](int page) { ShowPage(page); });
//   pages->SetCurrentPage(0);
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Plimora::UI {

// The rules both page controllers share.
struct PageCounterRules {
  // "{current + 1, at least 1}/{count}".
  static std::string Text(int currentPage, int pageCount);
  static void SetButtons(Engine::Button* prev, Engine::Button* next, int currentPage, int pageCount);
};

class PageController : public Engine::Behaviour {
 public:
  // Parts set on the template.
  Engine::Ref<Engine::Text> _pageText;
  Engine::Ref<Engine::Button> _prevButton;
  Engine::Ref<Engine::Button> _nextButton;

  PageController() = default;
  PageController(const PageController& other) = default;

  int CurrentPage() const { return _currentPage; }
  // Clamped to the pages; a change refreshes the display and raises OnPageChanged.
  void SetCurrentPage(int page);
  int MaxPageCount() const { return _maxPageCount; }
  // At least 1; a count that leaves the current page behind moves to the last page (with the event).
  void SetMaxPageCount(int count);
  Engine::Button* PrevButton() const { return _prevButton.get(); }
  Engine::Button* NextButton() const { return _nextButton.get(); }
  Engine::Event<int>& OnPageChanged() { return _onPageChanged; }
  // Unselected with one page, without an event.
  void ResetValues();

  void Awake() override { ResetValues(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Refresh();

  int _currentPage = -1;
  int _maxPageCount = 1;
  Engine::Event<int> _onPageChanged;
  Engine::EventHandle prevListener_ = 0, nextListener_ = 0;
};

}  // namespace Plimora::UI
