/*
 * Fills a liker's row, escaping the nickname so that markup typed into it shows as plain
 * characters, and writing 12345 as 12,345.
 */
#include "plimora/social/InterestCellUI.h"

#include "engine/ui/RichTextMarkup.h"
#include "plimora/games/UserPoint.h"

namespace Plimora {

void InterestCellUI::Set(const std::string& name, std::int32_t count) {
  if (nameText) nameText->SetText(Engine::RichTextMarkup::Escape(name));
  if (countText) countText->SetText(UserPoint::FormatPoint(count));
}

}  // namespace Plimora
