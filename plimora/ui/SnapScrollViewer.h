// SnapScrollViewer: a carousel panel whose pages slide left or right by one page width, wrapping
// around at both ends, and, while IsAutoScrolling, advance by themselves every 2 s. Derived screens
// fill it with AddItem, then set selectIdx to 0 and totalCount to the number of pages. A managed
// panel owned by its GameObject; the pages are scene objects under scrollArea. Main thread only.
//
//   for (const Notice& n : notices) Fill(carousel->AddItem(), n);
//   carousel->selectIdx = 0;
//   carousel->totalCount = static_cast<int>(notices.size());
//   carousel->SetButtonState(0);
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "plimora/ui/PlimoraUIPanelBase.h"
#include "plimora/ui/SnapScrollViewerItem.h"

namespace Plimora::UI {

class SnapScrollViewer : public PlimoraUIPanelBase {
 public:
  static constexpr float autoScrollTriggerTime = 2.0f;
  static constexpr float kSlideDuration = 0.4f;

  // Parts set on the template.
  Engine::Ref<Engine::Button> closeButton;
  Engine::Ref<Engine::Button> leftButton;
  Engine::Ref<Engine::Button> rightButton;
  Engine::Ref<Engine::ScrollRect> scrollRect;
  Engine::Ref<Engine::RectTransform> scrollArea;  // the scroll view's content, holding the pages
  Engine::Ref<SnapScrollViewerItem> scrollItem;   // the page template

  // Set by the derived screen.
  int selectIdx = -1;
  int totalCount = -1;
  bool IsAutoScrolling = false;

  SnapScrollViewer() = default;
  SnapScrollViewer(const SnapScrollViewer& other);

  // A new page at the end of the pages.
  SnapScrollViewerItem* AddItem();
  // For templates: makes viewport the horizontal scroll view whose content lines the pages up side
  // by side and grows with them; sets scrollRect and scrollArea.
  void BuildPageScroll(Engine::RectTransform* viewport, Engine::Vector2 pageSize);
  bool IsPlaying() const { return isPlaying; }
  float AutoScrollingTime() const { return autoScrollingTime; }

  virtual void OnCloseButtonClicked();
  virtual void OnLeftButtonClicked();
  virtual void OnRightButtonClicked();
  // Arrows off with fewer than 2 pages; otherwise off only at their own end.
  virtual void SetButtonState(int index);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  Engine::Routine Slide(bool towardsNext);

  bool isPlaying = false;
  float autoScrollingTime = 0;
  Engine::EventHandle closeListener_ = 0, leftListener_ = 0, rightListener_ = 0;
};

}  // namespace Plimora::UI
