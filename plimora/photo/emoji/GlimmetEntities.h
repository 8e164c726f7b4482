// GlimmetEntities: the entity groups read from a memo text for its custom emoji: nouns that go with
// animations (with the noun's animation names), stand-alone objects and verbs, each with its entity
// tag, plus the names shared by the rules that read them. Plain values; main thread only.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Plimora {

struct GlimmetEntities {
  using TagWord = std::pair<std::string, std::string>;
  using NounEntry = std::pair<std::string, std::pair<std::string, std::vector<std::string>>>;

  std::vector<NounEntry> NOUN_YES;
  std::vector<TagWord> NOUN_NO;
  std::vector<TagWord> VERB;

  void Clear() {
    NOUN_YES.clear();
    NOUN_NO.clear();
    VERB.clear();
  }

  // Positions 0 to 5: Idle, Happy, Sad, Angry, Surprise, Fear.
  static constexpr std::array<std::string_view, 6> emotion = {"Idle", "Happy", "Sad", "Angry", "Surprise", "Fear"};
  static constexpr int kIdle = 0, kHappy = 1, kSad = 2, kSurprise = 4;

  // The position of an emotion name; an unknown one reads as Idle.
  static int EmotionIndexOf(std::string_view name) {
    for (std::size_t i = 0; i < emotion.size(); ++i)
      if (emotion[i] == name) return static_cast<int>(i);
    return kIdle;
  }

  // "NE-AVATAR_NOUN_NO_MONEY" -> "AVATAR_NOUN_NO_MONEY": after the first "-", before a further one.
  static std::string TagPart(std::string_view tag) {
    const std::size_t first = tag.find('-');
    if (first == std::string_view::npos) return std::string(tag);
    const std::string_view rest = tag.substr(first + 1);
    return std::string(rest.substr(0, rest.find('-')));
  }

  // "Hand_R" -> "R": after the first "_", before a further one.
  static std::string Side(std::string_view part) {
    const std::size_t first = part.find('_');
    if (first == std::string_view::npos) return {};
    const std::string_view rest = part.substr(first + 1);
    return std::string(rest.substr(0, rest.find('_')));
  }
};

}  // namespace Plimora
