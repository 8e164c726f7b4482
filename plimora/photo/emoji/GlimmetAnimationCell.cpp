/*
 * Gives an animation choice a live preview. The first Init makes an off-screen studio and shows
 * its picture in the cell; later calls reuse that studio and only hand it a new record.
 * UpdateAvatar writes the editor's current outfit into the record the studio already holds and
 * refreshes it.
 */
#include "plimora/photo/emoji/GlimmetAnimationCell.h"

#include "engine/core/Objects.h"
#include "plimora/photo/emoji/GlimmetEditorUI.h"
#include "plimora/photo/emoji/GlimmetStudio.h"

namespace Plimora {

void GlimmetAnimationCell::OnDestroy() {
  // The studio has its own game object, so it is destroyed explicitly along with the cell.
  if (_studio) Engine::Destroy(_studio->gameObject());
}

void GlimmetAnimationCell::Init(const GlimmetItemData& entry, GlimmetItemList* list) {
  GlimmetItemCell::Init(entry, list);
  if (!_studio) {
    _studio = GlimmetStudio::CreateOffScreen(GlimmetStudio::kTemplate, kPictureSide);
    if (_studio && _picture) _picture->SetTexture(_studio->Picture());
  }
  if (!_studio) return;
  auto preview = std::make_shared<GlimmetData>();
  preview->animationData = GlimmetAnimationData{entry.itemID, std::nullopt};
  GlimmetEditorUI* editor = Editor();
  preview->avatarInfo = editor && editor->overrideGlimmetData() && editor->overrideGlimmetData()->avatarInfo
                            ? editor->overrideGlimmetData()->avatarInfo
                            : AvatarSave{};
  _studio->SetGlimmet(std::move(preview));
}

void GlimmetAnimationCell::UpdateAvatar() {
  if (!_studio || !_studio->GlimmetData()) return;
  GlimmetEditorUI* editor = Editor();
  if (editor && editor->overrideGlimmetData()) _studio->GlimmetData()->avatarInfo = editor->overrideGlimmetData()->avatarInfo;
  _studio->Refresh();
}

}  // namespace Plimora
