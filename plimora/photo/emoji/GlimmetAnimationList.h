// GlimmetAnimationList: the editor's animation tab: one item list per animation category, with at
// most one animation selected across all of them. Owned by its GameObject; main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "plimora/photo/emoji/GlimmetItemData.h"

namespace Plimora {

class GlimmetEditorUI;
class GlimmetItemCell;
class GlimmetItemList;

class GlimmetAnimationList : public Engine::Behaviour {
 public:
  // ---- set in the template ----
  std::vector<Engine::Ref<GlimmetItemList>> _aniList;

  GlimmetAnimationList();
  GlimmetAnimationList(const GlimmetAnimationList& other);
  ~GlimmetAnimationList() override;

  void Init(GlimmetEditorUI* editor);
  // A category without a list makes no cell.
  GlimmetItemCell* CreateAniListCell(int category, const GlimmetItemData& entry);
  void SetCurrentSelectList(GlimmetItemList* list);
  void SelectApplyAnimationCell(const std::string& id);
  void ResetUI();
  bool IsSelectAnyOne() const;

  const std::vector<Engine::Ref<GlimmetItemList>>& AniList() const { return _aniList; }

 private:
  Engine::Ref<GlimmetItemList> _currentSelectList;
};

}  // namespace Plimora
