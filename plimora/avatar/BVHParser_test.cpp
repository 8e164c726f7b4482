#include "plimora/avatar/BVHParser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace Plimora {
namespace {

// A root with six channels, a spine with three rotations, two frames.
const std::string kFile =
    "HIERARCHY\n"
    "ROOT Hips\n"
    "{\n"
    "\tOFFSET 0.5 1 -2\n"
    "\tCHANNELS 6 Xposition Yposition Zposition Zrotation Xrotation Yrotation\n"
    "\tJOINT Upper Spine\n"
    "\t{\n"
    "\t\tOFFSET 0 1.5 0\n"
    "\t\tCHANNELS 3 Zrotation Xrotation Yrotation\n"
    "\t\tEnd Site\n"
    "\t\t{\n"
    "\t\t\tOFFSET 0 1 0\n"
    "\t\t}\n"
    "\t}\n"
    "}\n"
    "MOTION\n"
    "Frames: 2\n"
    "Frame Time: 0.5\n"
    "1 2 3 4 5 6 7 8 9\n"
    "-1\t-2 -3 -4 -5 -6 -7 -8 -9\n";

std::string Replace(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// The item the refusal names ("Expected <item> around here").
std::string Item(const Engine::Status& status) {
  const std::string& m = status.message();
  const std::size_t from = m.find(". Expected ") + 11, to = m.find(" around here: ");
  return from < to && to != std::string::npos ? m.substr(from, to - from) : m;
}

TEST(BVHParserTest, ReadsTheJointTreeAndOneArrayPerChannel) {
  auto bp = BVHParser::Parse(kFile);
  ASSERT_TRUE(bp) << bp.status().ToString();
  const BVHParser& p = **bp;
  EXPECT_EQ(p.frames, 2);
  EXPECT_EQ(p.frameTime, 0.5f);
  ASSERT_EQ(p.boneList.size(), 2u);
  EXPECT_EQ(p.boneList[0], p.root.get());
  EXPECT_EQ(p.root->name, "Hips");
  EXPECT_EQ(p.boneList[1]->name, "Upper Spine");
  EXPECT_EQ(p.root->children.size(), 1u);
  EXPECT_EQ(p.root->offsetZ, -2.0f);
  EXPECT_EQ(p.channels.size(), 9u);
  // Slots by channel id, values in the file's declaration order.
  EXPECT_EQ(std::vector<float>(p.root->channels[5].values.begin(), p.root->channels[5].values.end()),
            (std::vector<float>{4, -4}));
  EXPECT_EQ(p.root->channels[3].values[1], -5.0f);
  const BVHParser::BVHBone& spine = *p.boneList[1];
  EXPECT_EQ(spine.channelOrder[0], 5);
  for (int id = 0; id < 3; ++id) EXPECT_FALSE(spine.channels[id].enabled) << id;
  for (int id = 3; id < 6; ++id) EXPECT_TRUE(spine.channels[id].enabled) << id;
  EXPECT_TRUE(spine.channels[0].values.empty());
  EXPECT_EQ(spine.channels[4].values[0], 9.0f);
  EXPECT_EQ(spine.bp, &p);

  auto overridden = BVHParser::Parse(kFile, 0.25f);
  ASSERT_TRUE(overridden);
  EXPECT_EQ((*overridden)->frameTime, 0.25f);
}

TEST(BVHParserTest, AcceptsTheFormsTheSubsetAllows) {
  const std::pair<const char*, const char*> cases[] = {
      {"HIERARCHY", "hierarchy"},     {"HIERARCHY", "Hierarchy"},
      {"Frames:", "frames:"},         {"Frames:", "FRAMES:"},
      {"Frame Time:", "Frame\tTime:"}, {"Xposition", "xPosition"},
      {"Zrotation Xrotation", "zRotation XRotation"},
      {"End Site", "End site"},
      {"-9\n", "-9 10 11\n"},  // the last frame's extra values are ignored
      {"-1\t-2", "\n\r\n-1\t-2"},  // empty lines between frames
  };
  for (const auto& [from, to] : cases) {
    SCOPED_TRACE(to);
    auto bp = BVHParser::Parse(Replace(kFile, from, to));
    EXPECT_TRUE(bp) << bp.status().ToString();
  }
}

TEST(BVHParserTest, ValuesAreBuiltDigitByDigitInSinglePrecision) {
  // 0.9 built this way is one step above the nearest float; a decimal comma reads like a point.
  const float nine = std::nextafter(0.9f, 1.0f);
  const std::pair<const char*, float> cases[] = {
      {"0.9", nine}, {"-0,9", -nine}, {"+12", 12.0f}, {"5.", 5.0f}, {",5", 0.5f}, {"-0", -0.0f},
      {"16777217", 16777216.0f}, {"123456789", 123456792.0f}};
  for (const auto& [text, want] : cases) {
    SCOPED_TRACE(text);
    auto bp = BVHParser::Parse(Replace(kFile, "1 2 3 4", std::string(text) + " 2 3 4"));
    ASSERT_TRUE(bp) << bp.status().ToString();
    const float got = (*bp)->root->channels[0].values[0];
    EXPECT_EQ(std::signbit(got), std::signbit(want));
    EXPECT_EQ(got, want);
  }
  auto noFrames = BVHParser::Parse(kFile.substr(0, kFile.find("Frames: 2")) + "Frames: 0\nFrame Time: 0.1");
  ASSERT_TRUE(noFrames) << noFrames.status().ToString();
  EXPECT_EQ((*noFrames)->frames, 0);
  EXPECT_TRUE((*noFrames)->root->channels[0].values.empty());
}

TEST(BVHParserTest, RefusalsNameTheExpectedItem) {
  struct Case {
    const char* from;
    const char* to;
    const char* item;
  };
  const Case cases[] = {
      {"HIERARCHY", "HIERARCH", "HIERARCHY"},
      {"Frame Time:", "Frame  Time:", "FRAME TIME:"},
      {"Xposition", "XPOSITION", "channel ID"},
      {"Xposition", "Xpos", "channel ID"},
      {"End Site", "end Site", "child joint"},
      {"CHANNELS 3", "CHANNELS 0", "valid channel number"},
      {"CHANNELS 3", "CHANNELS 7", "valid channel number"},
      {"CHANNELS 3", "CHANNELS x", "channel number"},
      {"ROOT Hips", "ROOT  \t", "joint name"},
      {"OFFSET 0 1.5 0", "OFFSET 0 - 0", "offset Y"},
      {"OFFSET 0 1 0", "OFFSET 0 1", "end site offset Z"},
      {"1 2 3 4 5 6 7 8 9", "1e5 2 3 4 5 6 7 8 9", "channel value"},
      {"1 2 3 4 5 6 7 8 9", "1 2 3 4 5 6 7 8", "channel value"},
      {"1 2 3 4 5 6 7 8 9", "1 2 3 4 5 6 7 8 9 10", "newline"},
      {"-1\t-2", "  \n-1\t-2", "channel value"},  // a line of blanks is no empty line
      {"1 2 3", "1\n\n2 3", "channel value"},      // nor is a line break a value separator
      {"Frames: 2", "Frames: -1", "frame number"},
      {"Frames: 2", "Frames:", "frame number"},
      {"Frame Time: 0.5", "Frame Time: .", "frame time"},
      {"\t}\n}\nMOTION", "\t}\n}\nMOTIO", "MOTION"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to);
    auto bp = BVHParser::Parse(Replace(kFile, c.from, c.to));
    ASSERT_FALSE(bp);
    EXPECT_EQ(bp.status().code(), Engine::StatusCode::InvalidArgument);
    EXPECT_EQ(Item(bp.status()), c.item) << bp.status().message();
  }
}

TEST(BVHParserTest, TheMessageShowsThePositionAndAMarkedExcerpt) {
  const std::pair<std::string, std::string> cases[] = {
      {"", "Failed to parse BVH data at position 0. Expected HIERARCHY around here: >>><<<"},
      {"HIERARCHX", "Failed to parse BVH data at position 8. Expected HIERARCHY around here: HIERARC>>>HX<<<"},
      // 15 characters either side of the cursor, which stands on the line break after "8".
      {Replace(kFile, "1 2 3 4 5 6 7 8 9", "1 2 3 4 5 6 7 8"),
       "Failed to parse BVH data at position " + std::to_string(kFile.find("1 2 3 4") + 15) +
           ". Expected channel value around here: 1 2 3 4 5 6 7 >>>8\n<<<-1\t-2 -3 -4 -5"},
  };
  for (const auto& [text, message] : cases) {
    auto bp = BVHParser::Parse(text);
    ASSERT_FALSE(bp);
    EXPECT_EQ(bp.status().message(), message);
  }
}

// A count the rest of the text cannot hold is refused at the count, before its arrays exist.
TEST(BVHParserTest, AFrameCountBeyondTheTextIsRefusedBeforeAllocating) {
  const std::string text = Replace(kFile, "Frames: 2", "Frames: 2000000000");
  auto bp = BVHParser::Parse(text);
  ASSERT_FALSE(bp);
  EXPECT_EQ(Item(bp.status()), "frame number");
  EXPECT_EQ(bp.status().position()->offset, text.find("2000000000") + 10);
  // A count the text could hold goes on to the frames.
  auto fits = BVHParser::Parse(Replace(kFile, "Frames: 2", "Frames: 3"));
  ASSERT_FALSE(fits);
  EXPECT_EQ(Item(fits.status()), "channel value");
}

}  // namespace
}  // namespace Plimora
