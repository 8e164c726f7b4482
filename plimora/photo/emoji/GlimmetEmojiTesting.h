// Fixtures of the custom emoji tests: small mapping tables and a scripted draw.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "plimora/photo/GlimmetData.h"
#include "plimora/photo/emoji/GlimmetRandom.h"
#include "plimora/photo/emoji/MappingTable.h"

namespace Plimora::EmojiTesting {

inline constexpr std::string_view kObjAnimTable = R"(공기밥,"0,1","eat,hold","0,1","Hand_R,Hand_L-Hand_R"
꽃다발,"0","give","0","Hand_R/Hand_L"
)";
inline constexpr std::string_view kAnimCatTable = "eat,Food\nhold,Object\ngive,Gesture\n";
inline constexpr std::string_view kRecVerbTable = R"(AVATAR_VERB_EAT,"Food/eat,Food/drink,먹다"
)";

inline MappingTable SmallTable() {
  MappingTable table;
  EXPECT_TRUE(table.ReadIntObjAnimText(kObjAnimTable).ok());
  EXPECT_TRUE(table.ReadIntAnimCatText(kAnimCatTable).ok());
  EXPECT_TRUE(table.ReadRecVerbText(kRecVerbTable).ok());
  return table;
}

// Hands out the given values in order, each checked against its range; past the end, the minimum.
inline GlimmetRandom Scripted(std::vector<int> values) {
  auto left = std::make_shared<std::deque<int>>(values.begin(), values.end());
  return GlimmetRandom([left](int min, int max) {
    if (left->empty()) return min;
    const int value = left->front();
    left->pop_front();
    EXPECT_TRUE(value >= min && value < max) << value << " outside " << min << ".." << max;
    return value;
  });
}

// "id@bone" per item, "+" marking an object that goes with the animation.
inline std::vector<std::string> ItemTexts(const GlimmetAnimationData& animation) {
  std::vector<std::string> texts;
  if (!animation.items) return texts;
  for (const auto& item : *animation.items)
    texts.push_back(item.animationItemID + "@" + item.applyBoneName + (item.isdependencyObject ? "+" : ""));
  return texts;
}

}  // namespace Plimora::EmojiTesting
