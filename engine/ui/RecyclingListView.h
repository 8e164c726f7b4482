// RecyclingListView: a vertical list over the ScrollRect on its object that makes views only for
// the entries in sight. The data source gives the count, each entry's height and a cell per entry;
// cells that scroll out are hidden and handed out again (GetCellView) for the same template, so a
// steady scroll makes no new cell. Entries stack from the content's top: top padding, the entries
// with spacing between them, bottom padding; left and right padding inset every cell. The content
// is pinned to the view's top edge and sized to hold everything; the scroll position is how far it
// has moved up (0 shows the top, scrollSize() the bottom). Owned by its GameObject; main thread only.
//
//   list->SetDataSource(panel);                         // panel implements IRecyclingListDataSource
//   list->ReloadData();                                 // from the top
//   list->JumpToDataIndex(count - 1, 0.5f, 0.5f, [&] { list->ReloadData(1.0f); });
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/IRecyclingListDataSource.h"
#include "engine/ui/LayoutTypes.h"
#include "engine/ui/RecyclingListCell.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {

class RecyclingListView : public UIBehaviour {
 public:
  RecyclingListView() = default;
  // Copies the settings and the data source; the copy makes cells of its own.
  RecyclingListView(const RecyclingListView& other);

  // An engine object as data source is held by reference: once destroyed, the list has none.
  // Any other source must outlive the list or be replaced.
  IRecyclingListDataSource* dataSource() const;
  void SetDataSource(IRecyclingListDataSource* source);
  float spacing() const { return spacing_; }
  void SetSpacing(float spacing) { spacing_ = spacing; }
  RectOffset padding() const { return padding_; }
  void SetPadding(RectOffset padding) { padding_ = padding; }
  // The ScrollRect on the list's object.
  ScrollRect* scrollRect() const;

  // Asks the data source again for everything, puts every cell back for reuse, and scrolls to
  // scrollPositionFactor × scrollSize() (0 the top, 1 the bottom).
  void ReloadData(float scrollPositionFactor = 0);
  // A cell made from the template: one put back earlier when there is one, else a new copy under
  // the content. For the data source's GetCellView.
  RecyclingListCell* GetCellView(const RecyclingListCell* cellTemplate);

  // Entries as of the last ReloadData.
  int numberOfCells() const { return static_cast<int>(sizes_.size()); }
  float scrollPosition() const;
  // Clamped to 0..scrollSize(); stops any glide and shows the entries there at once.
  void SetScrollPosition(float position);
  // How far the content can move: its height less the view's, never below 0.
  float scrollSize() const;
  // Places the point cellOffset down entry dataIndex (0 its top, 1 its bottom) at scrollerOffset
  // down the view (0 the top, 0.5 the middle), as far as the scroll allows, then runs jumpComplete.
  // The jump is immediate. An index outside the entries is taken as the nearest one.
  void JumpToDataIndex(int dataIndex, float scrollerOffset = 0, float cellOffset = 0,
                       std::function<void()> jumpComplete = {});

  // Cells made from templates so far; reuse makes none.
  int createdCellCount() const { return createdCells_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Shown {
    int dataIndex;
    Ref<RecyclingListCell> cell;
  };

  float viewHeight() const;
  void PinContent(float height) const;
  void Recycle(RecyclingListCell* cell);
  void RecycleAll();
  void HideRecycled();
  // Makes the shown cells those of the entries in sight.
  void RefreshCells();
  void Show(IRecyclingListDataSource* source, int dataIndex);
  void Place(RecyclingListCell* cell, int dataIndex) const;

  bool sourceIsObject_ = false;
  Ref<Object> sourceObject_;
  IRecyclingListDataSource* source_ = nullptr;  // when the source is no engine object
  float spacing_ = 0;
  RectOffset padding_;

  std::vector<float> sizes_, tops_, bottoms_;  // per entry; edges from the content's top
  float contentHeight_ = 0;
  std::vector<Shown> shown_;  // in data order, one run of entries
  std::vector<Ref<RecyclingListCell>> recycled_;
  int createdCells_ = 0;
  mutable Ref<ScrollRect> scroll_;  // looked up once: the scroll path asks for it per cell
  Ref<ScrollRect> listenedScroll_;
  EventHandle scrollListener_ = 0;
};

}  // namespace Engine
