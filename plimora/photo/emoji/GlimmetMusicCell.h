// GlimmetMusicCell: a music choice of the editor: one of its pictures by the entry's music kind and
// the music's name. Owned by its GameObject; main thread only.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "plimora/photo/emoji/GlimmetItemCell.h"

namespace Plimora {

class GlimmetMusicCell : public GlimmetItemCell {
 public:
  std::vector<Engine::Ref<Engine::GameObject>> _musicBackGround;
  Engine::Ref<Engine::Text> _musicId;

  GlimmetMusicCell() = default;
  GlimmetMusicCell(const GlimmetMusicCell& other) = default;

  void Init(const GlimmetItemData& entry, GlimmetItemList* list) override {
    GlimmetItemCell::Init(entry, list);
    ClearBack();
    if (entry.itemMenu != editorMenu::Music) return;
    if (entry.MusicKind >= 0 && entry.MusicKind < static_cast<int>(_musicBackGround.size()) &&
        _musicBackGround[static_cast<std::size_t>(entry.MusicKind)])
      _musicBackGround[static_cast<std::size_t>(entry.MusicKind)]->SetActive(true);
    if (_musicId) _musicId->SetText(entry.itemID);
  }
  void ClearBack() {
    for (const auto& picture : _musicBackGround)
      if (picture) picture->SetActive(false);
  }
};

}  // namespace Plimora
