// IRecyclingListDataSource: what a RecyclingListView asks of the one who owns its entries: how many
// there are, how tall each one is, and a filled cell for an entry that comes into view (taken with
// RecyclingListView::GetCellView from a template). Called on the main thread, from ReloadData and
// whenever the list scrolls.
//
//   int GetNumberOfCells() override { return static_cast<int>(entries.size()); }
//   float GetCellViewSize(int dataIndex) override { return entries[dataIndex].cellSize; }
//   Engine::RecyclingListCell* GetCellView(int dataIndex) override {
//     auto* cell = static_cast<TalkCell*>(scroller->GetCellView(talkCellTemplate));
//     cell->SetData(entries[dataIndex]);
//     return cell;
//   }
#pragma once

namespace Engine {

class RecyclingListCell;

class IRecyclingListDataSource {
 public:
  virtual ~IRecyclingListDataSource() = default;
  virtual int GetNumberOfCells() = 0;
  virtual float GetCellViewSize(int dataIndex) = 0;
  virtual RecyclingListCell* GetCellView(int dataIndex) = 0;
};

}  // namespace Engine
