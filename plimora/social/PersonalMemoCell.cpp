/*
 * Shows a memo card with one of two faces, text or emoji. Either Show method first hides both
 * faces through Clear, fills in the sender and content, and only then activates its own face, so a
 * reused card never shows both. The emoji face creates its studio on first use and keeps it until
 * the card is destroyed.
 */
#include "plimora/social/PersonalMemoCell.h"

#include "engine/core/Objects.h"
#include "engine/ui/RichTextMarkup.h"
#include "plimora/photo/emoji/GlimmetStudio.h"

namespace Plimora {

PersonalMemoCell::PersonalMemoCell() = default;
PersonalMemoCell::~PersonalMemoCell() = default;

GlimmetStudio* PersonalMemoCell::Studio() const { return _glimmetStudio.get(); }

// The studio is left out, so a copy makes its own on demand. Sharing it would let one card's
// OnDestroy remove the picture of another.
PersonalMemoCell::PersonalMemoCell(const PersonalMemoCell& other)
    : Engine::Behaviour(other),
      _senderName(other._senderName),
      _textMemoContent(other._textMemoContent),
      _textMemoObj(other._textMemoObj),
      _glimmetMemoObj(other._glimmetMemoObj),
      _picture(other._picture) {}

void PersonalMemoCell::OnDestroy() {
  if (_glimmetStudio) Engine::Destroy(_glimmetStudio->gameObject());
}

void PersonalMemoCell::ShowTextMemoView(const MemoData& textMemoData) {
  Clear();
  SetSenderName(textMemoData.info.memoSendUserNickName);
  SetMemoContent(textMemoData.info.memoTextContent);
  if (_textMemoObj) _textMemoObj->SetActive(true);
}

void PersonalMemoCell::ShowGlimmetView(std::shared_ptr<GlimmetData> glimmetMemoData) {
  Clear();
  if (glimmetMemoData && glimmetMemoData->memoData) SetSenderName(glimmetMemoData->memoData->info.memoSendUserNickName);
  // Later emoji reuse this studio, so the texture is attached just once. If none could be created,
  // the next call tries again.
  if (!_glimmetStudio) {
    _glimmetStudio = GlimmetStudio::CreateOffScreen(GlimmetStudio::kTemplate, kPictureSide);
    if (_glimmetStudio && _picture) _picture->SetTexture(_glimmetStudio->Picture());
  }
  if (_glimmetStudio) _glimmetStudio->SetGlimmet(std::move(glimmetMemoData));
  if (_glimmetMemoObj) _glimmetMemoObj->SetActive(true);
}

void PersonalMemoCell::Clear() {
  if (_textMemoObj) _textMemoObj->SetActive(false);
  if (_glimmetMemoObj) _glimmetMemoObj->SetActive(false);
}

void PersonalMemoCell::SetSenderName(const std::string& nickName) {
  if (_senderName) _senderName->SetText(Engine::RichTextMarkup::Escape(nickName));
}

void PersonalMemoCell::SetMemoContent(const std::string& content) {
  if (_textMemoContent) _textMemoContent->SetText(Engine::RichTextMarkup::Escape(content));
}

}  // namespace Plimora
