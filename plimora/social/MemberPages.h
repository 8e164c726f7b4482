// MemberPages: the paging of the member screen's lists: cells laid out as pages side by side, one
// page kWidth wide; the cells per page are those in the first cell's column. Held by each view; main
// thread only.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Plimora {

class MemberPages {
 public:
  static constexpr float kWidth = 980;

  // Set on the template.
  Engine::Ref<Engine::Button> leftBtn, rightBtn;
  Engine::Ref<Engine::Text> pageNo;
  int isPage = 0;
  int maxPage = 1;

  // Lays the content out now and counts its pages from the cells shown.
  static int GetColumnAndRow(Engine::RectTransform* content, const std::vector<Engine::RectTransform*>& cells);
  void Count(Engine::RectTransform* content, const std::vector<Engine::RectTransform*>& cells) {
    maxPage = GetColumnAndRow(content, cells);
  }
  // Moves the content to the page and sets the buttons and the label; offset is the move per page.
  void Show(Engine::RectTransform* content, int page, float offset = -kWidth);
  // The buttons show the page before and after the current one, replacing earlier listeners.
  void Bind(std::function<void(int page)> show);
};

}  // namespace Plimora
