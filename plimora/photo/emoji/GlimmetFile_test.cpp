/*
 * Pins the JSON text of an emoji record byte for byte, the inputs Read refuses, and what
 * GlimmetData::CopyFrom carries over. DressedEmoji() and kDressedEmojiFile describe the same
 * record, one as a value and one as text, so a change to a field has to be made in both. The copy
 * test starts from that record too and then goes on to sparser ones.
 */
#include "plimora/photo/emoji/GlimmetFile.h"

#include <gtest/gtest.h>

namespace Plimora {
namespace {

// As a sender's device writes it: absent texts and records as null, keys in field order.
constexpr std::string_view kDressedEmojiFile =
    R"({"memoData":{"info":{"memoSeqNo":"12","memoSendUserSeqNo":"7","memoSendUserNickName":"미보",)"
    R"("memoReceiveUserSeqNo":null,"memoReceiveUserNickName":null,"memoTextContent":"밥 먹자!",)"
    R"("memoSendDatetime":null,"glimmetFilePath":null},"memoLocationX":null,"memoLocationY":null,)"
    R"("memoLocationZ":null},"avatarInfo":{"avatarId":2,"hair":11,"top":21,"bottom":31,"shoes":41,)"
    R"("accessory":0,"accessories":{"5105":61}},"backGroundID":"Happy_01","musicID":null,"emotionPath":"Heart",)"
    R"("animationData":{"animationID":"Food/eat","items":[{"animationItemID":"AVATAR_NOUN_YES_FOOD/공기밥0-R",)"
    R"("applyBoneName":"Hand_R","isdependencyObject":true},{"animationItemID":"AVATAR_NOUN_NO_MONEY/돈다발",)"
    R"("applyBoneName":null,"isdependencyObject":false}]}})";

constexpr std::string_view kEmptyEmojiFile =
    R"({"memoData":null,"avatarInfo":null,"backGroundID":null,"musicID":null,"emotionPath":null,"animationData":null})";

// Fields left unset here, such as musicID and memoSendDatetime, are the nulls of the text.
// AvatarSave is filled by position, in the text's key order: avatarId 2, hair 11, top 21, bottom
// 31, shoes 41, accessory 0, then the accessories map.
GlimmetData DressedEmoji() {
  GlimmetData data;
  Network::MemoInfo& info = data.memoData.emplace().info;
  info.memoSeqNo = "12";
  info.memoSendUserSeqNo = "7";
  info.memoSendUserNickName = "미보";
  info.memoTextContent = "밥 먹자!";
  data.avatarInfo = AvatarSave{2, 11, 21, 31, 41, 0, {{"5105", 61}}};
  data.backGroundID = "Happy_01";
  data.emotionPath = "Heart";
  data.animationData = GlimmetAnimationData{
      "Food/eat",
      std::vector<GlimmetAnimationitemData>{{"AVATAR_NOUN_YES_FOOD/공기밥0-R", "Hand_R", true},
                                            {"AVATAR_NOUN_NO_MONEY/돈다발", "", false}}};
  return data;
}

TEST(GlimmetFileTest, WritesTheRecordByteForByteAndReadsItBack) {
  const struct {
    const char* name;
    GlimmetData record;
    std::string_view file;
  } cases[] = {{"dressed", DressedEmoji(), kDressedEmojiFile}, {"empty", GlimmetData{}, kEmptyEmojiFile}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GlimmetFile::Write(c.record), c.file);
    Engine::Result<GlimmetData> back = GlimmetFile::Read(c.file);
    ASSERT_TRUE(back) << back.status().ToString();
    // Compares the records through their text, so a value lost by Read shows up as a difference
    // here.
    EXPECT_EQ(GlimmetFile::Write(*back), c.file);
  }
  Engine::Result<GlimmetData> dressed = GlimmetFile::Read(kDressedEmojiFile);
  ASSERT_TRUE(dressed && dressed->animationData && dressed->animationData->items);
  // The second item's bone is null in the text and comes back as an empty string.
  EXPECT_EQ(dressed->animationData->items->at(1).applyBoneName, "");
  EXPECT_EQ(dressed->avatarInfo->accessories.at("5105"), 61);
}

TEST(GlimmetFileTest, RefusesAFileThatIsNoRecord) {
  // In order: no text, an array instead of an object, a string where hair holds a number, and an
  // object cut off after a key.
  for (std::string_view text : {"", "[1]", R"({"avatarInfo":{"hair":"long"}})", R"({"memoData":)"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(GlimmetFile::Read(text));
  }
}

TEST(GlimmetDataTest, CopyFromKeepsOnlyTheMemoTextAndGivesTheCopyItsOwnItemList) {
  const GlimmetData source = DressedEmoji();
  GlimmetData copy;
  copy.CopyFrom(source);
  ASSERT_TRUE(copy.memoData && copy.animationData && copy.animationData->items);
  EXPECT_EQ(copy.memoData->info.memoTextContent, "밥 먹자!");
  EXPECT_EQ(copy.memoData->info.memoSeqNo, "");
  EXPECT_EQ(copy.memoData->info.memoSendUserNickName, "");
  EXPECT_EQ(copy.avatarInfo->hair, 11);
  EXPECT_EQ(copy.backGroundID, "Happy_01");
  EXPECT_EQ(copy.emotionPath, "Heart");
  // Emptying the copy's list must leave the source's two items; with a shared list the size below
  // would be 0.
  copy.animationData->items->clear();
  EXPECT_EQ(source.animationData->items->size(), 2u);

  // An animation without an item list gets an empty one in the copy, while a source with no
  // animation at all gives Idle with the list still absent.
  GlimmetData bare;
  bare.animationData = GlimmetAnimationData{"Sad_02", std::nullopt};
  GlimmetData fromBare;
  fromBare.CopyFrom(bare);
  ASSERT_TRUE(fromBare.animationData && fromBare.animationData->items);
  EXPECT_TRUE(fromBare.animationData->items->empty());
  EXPECT_EQ(fromBare.memoData->info.memoTextContent, "");

  GlimmetData fromNothing;
  fromNothing.CopyFrom(GlimmetData{});
  ASSERT_TRUE(fromNothing.animationData);
  EXPECT_EQ(fromNothing.animationData->animationID, "Idle");
  EXPECT_FALSE(fromNothing.animationData->items);
}

}  // namespace
}  // namespace Plimora
