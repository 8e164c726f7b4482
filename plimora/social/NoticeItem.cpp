/*
 * Fills one notice page from a post, with the picture following when its download ends, and opens
 * the post's link on a click.
 */
#include "plimora/social/NoticeItem.h"

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/TextUnits.h"
#include "engine/platform/NativeActivity.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RichTextMarkup.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/core/UITextUtilities.h"

namespace Plimora {

void NoticeItem::Create(const Network::ResGetPopupPostListForAppStart::Post& post) {
  // Hidden until ShowPicture, so no empty frame stands in for a picture still on its way.
  if (image) image->SetEnabled(false);
  Engine::Ref<NoticeItem> self(this);
  StartCoroutine(Network::NetworkManager::Instance()->DownloadSetImage(
      post.postImage1FilePath.value_or(""), [self](std::shared_ptr<Engine::Texture2D> picture) {
        if (self) self->ShowPicture(picture);
      }));
  if (text)
    text->SetText(Engine::RichTextMarkup::Escape(Engine::TextUnits::TruncateUtf16(post.postTitleName.value_or(""), kTitleLength)));
  if (button) {
    const std::string url = post.postWebUrlPath.value_or("");
    button->onClick.AddListener([url] { OpenLink(url); });
  }
}

void NoticeItem::OpenLink(const std::string& url) {
  const std::optional<std::string> link = UITextUtilities::ToOpenableLink(url);
  // The link must come back from ToOpenableLink unchanged; one that would need altering is refused
  // too.
  if (!link || *link != url) {
    Engine::Debug::LogWarning("[NoticeItem] not an https link; not opened");
    return;
  }
  Engine::NativeActivity::openURL(url);
}

}  // namespace Plimora
