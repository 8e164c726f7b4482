/*
 * Moves a row of pages by one page width per arrow click and keeps the selected index and the
 * arrows in step. A click handler sets selectIdx, then the arrows, then starts Slide, which moves
 * the content over several frames. The automatic advance goes through the right button's click
 * event, so both ways share one path. While isPlaying is set, clicks and the automatic count are
 * ignored; Slide clears it at its end, and OnDisable when a slide is cut short.
 */
#include "plimora/ui/SnapScrollViewer.h"

#include <algorithm>

#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora::UI {

// Takes over the template's parts and IsAutoScrolling only. The index, page count, slide state and
// listener handles start at their defaults, as the handles stand for listeners the other object
// added.
SnapScrollViewer::SnapScrollViewer(const SnapScrollViewer& other)
    : PlimoraUIPanelBase(other),
      closeButton(other.closeButton),
      leftButton(other.leftButton),
      rightButton(other.rightButton),
      scrollRect(other.scrollRect),
      scrollArea(other.scrollArea),
      scrollItem(other.scrollItem),
      IsAutoScrolling(other.IsAutoScrolling) {}

SnapScrollViewerItem* SnapScrollViewer::AddItem() {
  if (!scrollItem || !scrollArea) return nullptr;
  return Engine::Instantiate(scrollItem.get(), scrollArea.get(), false);
}

void SnapScrollViewer::BuildPageScroll(Engine::RectTransform* viewport, Engine::Vector2 pageSize) {
  auto* scroll = viewport->gameObject()->AddComponent<Engine::ScrollRect>();
  scroll->SetVertical(false);
  // Anchor and pivot at the left edge make x = 0 the first page and negative x the later ones;
  // Slide's end tests rely on this.
  Engine::RectTransform* content = UIBuild::Child("Content", viewport, pageSize, {}, {0, 0.5f}, {0, 0.5f});
  content->SetPivot({0, 0.5f});
  auto* row = content->gameObject()->AddComponent<Engine::HorizontalLayoutGroup>();
  row->SetChildForceExpandWidth(false);
  // Pages keep their own width, since Slide steps by the width of the page template.
  row->SetChildControlWidth(false);
  row->SetChildControlHeight(false);
  content->gameObject()->AddComponent<Engine::ContentSizeFitter>()->SetHorizontalFit(
      Engine::ContentSizeFitter::FitMode::PreferredSize);
  scroll->SetContent(content);
  scrollRect = scroll;
  scrollArea = content;
}

void SnapScrollViewer::OnEnable() {
  autoScrollingTime = 0;
  if (closeButton) closeListener_ = closeButton->onClick.AddListener([this] { OnCloseButtonClicked(); });
  if (leftButton) {
    leftListener_ = leftButton->onClick.AddListener([this] { OnLeftButtonClicked(); });
    leftButton->SetInteractable(true);
  }
  if (rightButton) {
    rightListener_ = rightButton->onClick.AddListener([this] { OnRightButtonClicked(); });
    rightButton->SetInteractable(true);
  }
}

void SnapScrollViewer::OnDisable() {
  // A slide cut short must not leave the arrows ignored for good.
  StopAllCoroutines();
  isPlaying = false;
  if (closeButton) closeButton->onClick.RemoveListener(closeListener_);
  if (leftButton) leftButton->onClick.RemoveListener(leftListener_);
  if (rightButton) rightButton->onClick.RemoveListener(rightListener_);
  closeListener_ = leftListener_ = rightListener_ = 0;
}

void SnapScrollViewer::Update() {
  if (!IsAutoScrolling || totalCount < 2 || isPlaying) return;
  autoScrollingTime += Engine::Time::deltaTime();
  if (autoScrollingTime < autoScrollTriggerTime) return;
  autoScrollingTime = 0;
  // The click event itself, so the advance also runs while the right arrow is off at the last page.
  if (rightButton) rightButton->onClick.Invoke();
}

void SnapScrollViewer::OnLeftButtonClicked() {
  if (isPlaying) return;
  // Adding totalCount keeps the left operand from going negative: with 3 pages, index 0 gives (0 +
  // 3 - 1) % 3 = 2. A count of 0 is handled apart because % 0 is undefined.
  selectIdx = totalCount == 0 ? selectIdx - 1 : (selectIdx + totalCount - 1) % totalCount;
  SetButtonState(selectIdx);
  StartCoroutine(Slide(false));
}

void SnapScrollViewer::OnRightButtonClicked() {
  if (isPlaying) return;
  // From the last of 3 pages, (2 + 3 + 1) % 3 = 0.
  selectIdx = totalCount == 0 ? selectIdx + 1 : (selectIdx + totalCount + 1) % totalCount;
  SetButtonState(selectIdx);
  StartCoroutine(Slide(true));
}

void SnapScrollViewer::SetButtonState(int index) {
  const bool paged = totalCount >= 2;
  if (leftButton) leftButton->SetInteractable(paged && index != 0);
  if (rightButton) rightButton->SetInteractable(paged && index != totalCount - 1);
}

Engine::Routine SnapScrollViewer::Slide(bool towardsNext) {
  // Set before the first wait, so a second click in the same frame is already ignored.
  isPlaying = true;
  Engine::RectTransform* content = scrollArea.get();
  auto* page = scrollItem ? dynamic_cast<Engine::RectTransform*>(scrollItem->transform()) : nullptr;
  Engine::RectTransform* view = scrollRect ? scrollRect->viewport() : nullptr;
  if (!view && scrollRect) view = dynamic_cast<Engine::RectTransform*>(scrollRect->transform());
  if (content && page && view) {
    const float w = page->rect().width;
    // The furthest the content can travel: three 800-wide pages in an 800-wide view give 2400 -
    // 800 = 1600, so the row's right end is in view at x = -1600.
    const float c = content->rect().width - view->rect().width;
    Engine::Vector2 p = content->anchoredPosition();
    // Wrap around: bring the page from the other end over, shifted so that the view does not jump.
    if (towardsNext && p.x == -c && content->childCount() > 0) {
      // With those numbers, moving the first page to the end shifts the others one place left; x
      // goes from -1600 to -800, the same page stays in view, and the slide runs back to -1600.
      content->GetChild(0)->SetAsLastSibling();
      p.x += w;
      content->SetAnchoredPosition(p);
    } else if (!towardsNext && p.x == 0 && totalCount >= 1 && totalCount - 1 < content->childCount()) {
      // The mirror case: the last child goes to the front, x drops from 0 to -800, and the slide
      // ends at 0 again.
      content->GetChild(totalCount - 1)->SetSiblingIndex(0);
      p.x -= w;
      content->SetAnchoredPosition(p);
    }
    const Engine::Vector2 target{towardsNext ? p.x - w : p.x + w, p.y};
    float elapsed = 0;
    auto passed = [&] {
      const float x = content->anchoredPosition().x;
      return towardsNext ? x <= target.x : x >= target.x;
    };
    // scrollArea is tested again after each wait and ahead of passed(), which reads through the
    // raw content pointer.
    while (scrollArea && elapsed < kSlideDuration && !passed()) {
      elapsed += Engine::Time::deltaTime();
      content->SetAnchoredPosition(Engine::Vector2::Lerp(p, target, std::clamp(elapsed / kSlideDuration, 0.0f, 1.0f)));
      co_await Engine::WaitForEndOfFrame();
    }
    // Lands on the exact target, because the next slide compares x with 0 and -c by ==.
    if (scrollArea) content->SetAnchoredPosition(target);
  }
  // The count starts over after a slide, so the new page gets the full trigger time.
  autoScrollingTime = 0;
  isPlaying = false;
}

void SnapScrollViewer::OnCloseButtonClicked() {
  if (scrollArea) {
    // The list is copied first, so destroying pages cannot disturb the loop over it.
    std::vector<Engine::Transform*> pages = scrollArea->children();
    for (Engine::Transform* child : pages) Engine::Destroy(child->gameObject());
  }
  if (scrollRect) scrollRect->SetHorizontalNormalizedPosition(0);
  CloseUI();
}

}  // namespace Plimora::UI
