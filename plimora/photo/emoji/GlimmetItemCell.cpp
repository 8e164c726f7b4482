/*
 * Turns a click on an editor cell into a change of the edited record. OnClickCell calls SelectCell
 * or UnSelectCell, which flips the toggle, writes the tab's field through ApplyGlimmetChoice and
 * has the editor apply the record; OnClickCellEvent then tells the listeners. The cell reaches the
 * editor through its list, so without a list it changes its toggle alone.
 */
#include "plimora/photo/emoji/GlimmetItemCell.h"

#include "engine/render/Sprite.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/photo/emoji/GlimmetEditorUI.h"
#include "plimora/photo/emoji/GlimmetItemList.h"

namespace Plimora {
namespace {

// Animation and music entries have no picture here and give an empty path, which Init turns into a
// null sprite. The background Sad_01 gives Sprites/GlimmetBackGround/Thum/Sad_01.
std::string GlimmetCellPicturePath(const GlimmetItemData& entry) {
  switch (entry.itemMenu) {
    case editorMenu::Object: return "Sprites/GlimmetObject/" + entry.itemID;
    case editorMenu::Effect: return "Sprites/GlimmetEmotion/" + entry.itemID;
    case editorMenu::BG: return "Sprites/GlimmetBackGround/Thum/" + entry.itemID;
    default: return {};
  }
}

// Puts the tab's field of `from` into `to`.
void ApplyGlimmetChoice(editorMenu tab, const GlimmetItemData* entry, const GlimmetData& from, GlimmetData& to) {
  // A null entry means the choice was taken back, so the value comes from the start record
  // instead.
  switch (tab) {
    case editorMenu::AvatarAni: {
      if (!to.animationData) to.animationData = GlimmetAnimationData{"Idle", std::nullopt};
      to.animationData->animationID =
          entry ? entry->itemID : (from.animationData ? from.animationData->animationID : std::string("Idle"));
      break;
    }
    case editorMenu::Object: {
      if (!to.animationData) to.animationData = GlimmetAnimationData{"Idle", std::nullopt};
      // With neither an entry nor start items, the list ends up present but empty, which is not
      // the same as absent.
      std::vector<GlimmetAnimationitemData> items;
      if (entry) items = entry->glimmetObjectData;
      else if (from.animationData && from.animationData->items) items = *from.animationData->items;
      to.animationData->items = std::move(items);
      break;
    }
    case editorMenu::Effect: to.emotionPath = entry ? entry->glimmetEmotionPath : from.emotionPath; break;
    case editorMenu::BG: to.backGroundID = entry ? entry->itemID : from.backGroundID; break;
    case editorMenu::Music: to.musicID = entry ? entry->itemID : from.musicID; break;
    case editorMenu::Cnt: break;
  }
}

}  // namespace

void GlimmetItemCell::WatchToggle() {
  // Init can run again on a reused cell, so the flag keeps a second listener from being added.
  if (_watching || !_cellToggle) return;
  _watching = true;
  _cellToggle->onValueChanged.AddListener([self = Engine::Ref<GlimmetItemCell>(this)](bool on) {
    if (self && self->_selectedActiveObj) self->_selectedActiveObj->SetActive(on);
  });
}

void GlimmetItemCell::Init(const GlimmetItemData& entry, GlimmetItemList* list) {
  WatchToggle();
  _data = entry;
  _owner = list;
  if (!_itemImage) return;
  const std::string path = GlimmetCellPicturePath(entry);
  _itemImage->SetSprite(path.empty() ? nullptr : ResourceManager::FindSprite(path));
}

void GlimmetItemCell::OnClickCell() {
  if (IsSelected())
    UnSelectCell();
  else
    SelectCell();
  // Raised last and for both directions, so a listener finds the toggle and record already
  // changed. The list needs the unselecting click as well, to drop its current cell.
  OnClickCellEvent.Invoke(this);
}

void GlimmetItemCell::SelectCell() {
  if (_cellToggle) _cellToggle->SetIsOn(true);
  GlimmetEditorUI* editor = Editor();
  if (!editor || !editor->overrideGlimmetData()) return;
  ApplyGlimmetChoice(_data.itemMenu, &_data, GlimmetData{}, *editor->overrideGlimmetData());
  editor->ApplyOverrideGlimmetData();
}

void GlimmetItemCell::UnSelectCell() {
  if (_cellToggle) _cellToggle->SetIsOn(false);
  GlimmetEditorUI* editor = Editor();
  if (!editor || !editor->overrideGlimmetData() || !editor->OriginData()) return;
  ApplyGlimmetChoice(_data.itemMenu, nullptr, *editor->OriginData(), *editor->overrideGlimmetData());
  editor->ApplyOverrideGlimmetData();
}

// Leaves the edited record alone, unlike UnSelectCell, which restores the start value.
void GlimmetItemCell::ResetUI() {
  if (_cellToggle) _cellToggle->SetIsOn(false);
}

GlimmetEditorUI* GlimmetItemCell::Editor() const { return _owner ? _owner->Owner() : nullptr; }

}  // namespace Plimora
