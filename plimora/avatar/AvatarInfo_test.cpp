/*
 * Tests the copying rules of outfit records: which numbers a copy keeps, that `accessory` comes
 * out as 0, and that changing a copy never reaches its source. AvatarInfo is driven through a
 * table of ways to make one, and CloneAvatarSet through a set with a current outfit and two saved
 * ones.
 */
#include "plimora/avatar/AvatarInfo.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/render/Texture2D.h"
#include "plimora/avatar/AvatarRecordCopies.h"

namespace Plimora {
namespace {

// A record with every number set, the unread one included.
AvatarSave Worn() {
  // The `accessory` number is set to 7 so that a copy which failed to drop it would be noticed.
  return AvatarSave{.avatarId = 2, .hair = 5, .top = 6, .bottom = 7, .shoes = 8, .accessory = 7,
                    .accessories = {{"2601", 12}, {"2615", 3}}};
}

// Compared field by field, so a failure names the number that differs.
void ExpectSave(const AvatarSave& actual, const AvatarSave& expected) {
  EXPECT_EQ(actual.avatarId, expected.avatarId);
  EXPECT_EQ(actual.hair, expected.hair);
  EXPECT_EQ(actual.top, expected.top);
  EXPECT_EQ(actual.bottom, expected.bottom);
  EXPECT_EQ(actual.shoes, expected.shoes);
  EXPECT_EQ(actual.accessory, expected.accessory);
  EXPECT_EQ(actual.accessories, expected.accessories);
}

TEST(AvatarInfo, EveryCopyTakesTheNumbersDropsTheUnreadOneAndLeavesItsSourceAlone) {
  const AvatarInfo source(Worn());
  struct Case {
    const char* name;
    // Held as a function so that each copy is made inside the loop, under its own trace name.
    std::function<AvatarInfo()> make;
    AvatarSave expected;
  };
  // The same as Worn() but with `accessory` at 0; the expected records of the changed copies start
  // from it.
  const AvatarSave copied{.avatarId = 2, .hair = 5, .top = 6, .bottom = 7, .shoes = 8, .accessory = 0,
                          .accessories = {{"2601", 12}, {"2615", 3}}};
  auto with = [&](auto change) {
    AvatarSave s = copied;
    change(s);
    return s;
  };
  const Case cases[] = {
      {"default", [] { return AvatarInfo(); },
       AvatarSave{.avatarId = 0, .hair = 1, .top = 1, .bottom = 1, .shoes = 1, .accessory = 0, .accessories = {}}},
      {"from a record", [] { return AvatarInfo(Worn()); }, copied},
      {"from an info", [&] { return AvatarInfo(source); }, copied},
      {"hair", [&] { return AvatarInfo::AvatarInfoWithHair(source, 9); }, with([](AvatarSave& s) { s.hair = 9; })},
      {"top", [&] { return AvatarInfo::AvatarInfoWithTop(source, 9); }, with([](AvatarSave& s) { s.top = 9; })},
      {"bottom", [&] { return AvatarInfo::AvatarInfoWithBottom(source, 9); },
       with([](AvatarSave& s) { s.bottom = 9; })},
      {"shoes", [&] { return AvatarInfo::AvatarInfoWithShoes(source, 9); }, with([](AvatarSave& s) { s.shoes = 9; })},
      {"cap replaced", [&] { return AvatarInfo::AvatarInfoWithAccessory(source, "2601", 3); },
       with([](AvatarSave& s) { s.accessories["2601"] = 3; })},
      {"mask added", [&] { return AvatarInfo(source, "2609", 4); },
       with([](AvatarSave& s) { s.accessories["2609"] = 4; })},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The reference from ServerInfo points into the temporary, which lives until this whole
    // statement ends.
    ExpectSave(c.make().ServerInfo(), c.expected);
    // Repeated after every case, so a copy that wrote through to the source is caught at the case
    // that did it.
    ExpectSave(source.ServerInfo(), copied);
  }
}

TEST(AvatarInfo, GetAccessoryIsZeroForACodeWithoutEntry) {
  const AvatarInfo info(Worn());
  EXPECT_EQ(info.GetAccessory("2601"), 12);
  EXPECT_EQ(info.GetAccessory("2602"), 0);
  // Still two entries, so asking for the missing code did not add one.
  EXPECT_EQ(info.Accessories().size(), 2u);
}

TEST(AvatarInfo, AClonedSetHasRecordsOfItsOwnAndSharesTheThumbnails) {
  AvatarSet set;
  set.current = Worn();
  for (int i = 0; i < 2; ++i) set.outfits.push_back(MakeOutfitSave(std::make_shared<Engine::Texture2D>(2, 2), Worn()));
  // Set after the record is made, so the second outfit surely has a number for the clone to drop.
  set.outfits[1].accessory = 7;

  AvatarSet clone = CloneAvatarSet(set);
  clone.current->accessories["2601"] = 1;
  ASSERT_EQ(clone.outfits.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(clone.outfits[i].Thumbnail, set.outfits[i].Thumbnail);
    EXPECT_EQ(clone.outfits[i].accessory, 0);
    // Written to the clone after its checks; the original must still show the 5 from Worn().
    clone.outfits[i].hair = 99;
    EXPECT_EQ(set.outfits[i].hair, 5);
  }
  EXPECT_EQ(set.current->accessories.at("2601"), 12);
  EXPECT_EQ(clone.current->accessory, 0);
}

}  // namespace
}  // namespace Plimora
