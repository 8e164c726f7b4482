// RecyclingListCell: the base of a cell that a RecyclingListView shows. A cell is made from a
// template the first time one of that template is asked for, then hidden and reused for other
// entries as they scroll into view: a data source fills it again each time it hands it out. Owned
// by its GameObject under the list's content; main thread only.
//
//   class TalkCell : public Engine::RecyclingListCell {
//    public:
//     void SetData(const Entry& e) { label->SetText(e.text); }
//   };
#pragma once

#include "engine/core/ObjectTable.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {

class RecyclingListCell : public UIBehaviour {
 public:
  RecyclingListCell() = default;
  RecyclingListCell(const RecyclingListCell& other) : UIBehaviour(other) {}

  // The entry the cell shows; -1 while it waits for reuse.
  int dataIndex() const { return dataIndex_; }

 private:
  friend class RecyclingListView;
  int dataIndex_ = -1;
  ObjectId templateId_;  // the template it was made from: reused only for the same one
};

}  // namespace Engine
