// UITextUtilities: the link checks on the texts of text labels: tag removal, whether a text holds a
// web link, and which link may be handed to the system browser. Stateless; main thread (the
// question-and-answer detail view).
//
//   const std::string word = UITextUtilities::RemoveHtmlLikeTags(tapped);
//   if (auto link = UITextUtilities::ToOpenableLink(word)) browser.Open(*link);
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Vector2.h"

namespace Engine {
class TextGraphic;
}

namespace Plimora {

class UITextUtilities {
 public:
  // Without any "<...>" tag (within one line) and any space, then trimmed.
  static std::string RemoveHtmlLikeTags(std::string_view str);
  // After tag removal: at the start or after a line feed or space, "www." or "ftp." or "http://",
  // "https://", each case-insensitive, followed by the rest of the link.
  static bool hasLinkText(std::string_view str);
  // The cleaned text when it is a whole https link with a host and nothing that cannot stand in an
  // address; anything else (plain http, other schemes, a word with a link inside) is not opened.
  static std::optional<std::string> ToOpenableLink(std::string_view str);

  // The word of a label's shown text under a screen point, or "" over white space or nothing. The
  // engine's labels are laid out on the screen plane, so no camera is needed.
  static std::string FindIntersectingWord(const Engine::TextGraphic* textComp, Engine::Vector2 position);
  // The character index under a point in the label's local space: 0 above the text, the count of
  // shown characters below it, else the character of that line whose left edge is nearer.
  static int GetCharacterIndexFromPosition(const Engine::TextGraphic* textComp, Engine::Vector2 localPoint);
  // The word around a character: from the last space before it (kept) and that part's first line
  // break, to the first space or line break after it; line breaks dropped. Indexes count code points.
  static std::string GetWordFromCharIndex(std::string_view text, int index);
};

}  // namespace Plimora
