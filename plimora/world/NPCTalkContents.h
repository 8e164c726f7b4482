// NPCTalkContents: one variant of an NPC's talk, a list of lines shown one after the other. Part of
// the talk data assets packaged with the app; a plain value, main thread only.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace Plimora {

struct NPCTalkContents {
  std::vector<std::string> contents;

  std::size_t Count() const { return contents.size(); }
  // Line `id` with the content's written "\n" turned into line breaks; empty past the end.
  std::string Item(std::size_t id) const {
    if (id >= contents.size()) return {};
    std::string line;
    const std::string& text = contents[id];
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
        line += '\n';
        ++i;
      } else {
        line += text[i];
      }
    }
    return line;
  }
};

}  // namespace Plimora
