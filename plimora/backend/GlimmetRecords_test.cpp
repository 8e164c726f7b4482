/*
 * Pins down how the emoji records read their codes, choose a download file and map groups to
 * parts. Most tests run a table of cases and put the case in a trace or message, so a failure
 * names the code that caused it. Enum values are often written as plain numbers, which ties the
 * tests to the codes on the wire and lets them try values that are no member. The download test
 * changes the global platform and puts it back at the end.
 */
#include "plimora/backend/GlimmetRecords.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Application.h"

namespace Plimora::Network {
namespace {

TEST(GlimmetRecordsTest, GettersWithADefaultGiveItForEmptyUnknownOrNonNumericCodes) {
  struct Case {
    OptionalText code;
    GlimmetTypeCode type;
    HandTypeCode hand;
    std::int32_t seqNo;
  };
  // The type codes and the hand codes are separate ranges, so one text can be known to one getter
  // and unknown to another: "5801" gives ETC as a type but Left as a hand. "12" is a number in
  // neither range, so the two enums fall back while the sequence number stays 12.
  const Case cases[] = {
      {"5701", GlimmetTypeCode::Happy, HandTypeCode::None, 5701},
      {"5700", GlimmetTypeCode::Idle, HandTypeCode::None, 5700},
      {"5801", GlimmetTypeCode::ETC, HandTypeCode::Left, 5801},
      {"5803", GlimmetTypeCode::ETC, HandTypeCode::Both, 5803},
      {"12", GlimmetTypeCode::ETC, HandTypeCode::None, 12},
      {"", GlimmetTypeCode::ETC, HandTypeCode::None, -1},
      {std::nullopt, GlimmetTypeCode::ETC, HandTypeCode::None, -1},
      {"왼손", GlimmetTypeCode::ETC, HandTypeCode::None, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code.value_or("(null)"));
    GlimmetItemInfo item;
    // One text goes into three fields because each getter reads a field of its own; a getter that
    // read the wrong field would still pass here.
    item.resourceTypeCode = item.targetObjectCode = item.resourceSeqNo = c.code;
    EXPECT_EQ(item.resourceTypeCodeEnum(), c.type);
    EXPECT_EQ(item.handTypeCode(), c.hand);
    EXPECT_EQ(item.resourceSeqNoInt(), c.seqNo);
    MiboPhotoResource resource;
    resource.glimmetResourceTargetObjectCode = resource.glimmetResourceSeqNo = c.code;
    EXPECT_EQ(resource.handTypeCode(), c.hand);
    EXPECT_EQ(resource.glimmetResourceSeqNoInt(), c.seqNo);
  }
}

TEST(GlimmetRecordsTest, GettersWithoutADefaultRefuseTextThatIsNoNumber) {
  GlimmetItemInfo item;
  item.resourceGroupCode = "5604";
  item.resourceFileTypeCode = "3";
  EXPECT_EQ(item.resourceGroupCodeEnum(), GlimmetGroupCode::Background);
  EXPECT_EQ(item.resourceFileTypeCodeInt(), 3);
  // A number outside the enum takes the default; it does not throw as the texts below do.
  item.resourceGroupCode = "9999";
  EXPECT_EQ(item.resourceGroupCodeEnum(), GlimmetGroupCode::Avatar);
  // Null, empty and non-numeric text must fail alike.
  for (const OptionalText& bad : {OptionalText(), OptionalText(""), OptionalText("x1")}) {
    SCOPED_TRACE(bad.value_or("(null)"));
    item.resourceGroupCode = item.resourceFileTypeCode = bad;
    EXPECT_THROW(item.resourceGroupCodeEnum(), std::invalid_argument);
    EXPECT_THROW(item.resourceFileTypeCodeInt(), std::invalid_argument);
    MiboPhotoData data;
    data.feelCode = bad;
    EXPECT_THROW(data.feelCodeInt(), std::invalid_argument);
    MiboPhotoTemplate page;
    page.glimmetTemplateSeqNo = bad;
    EXPECT_THROW(page.glimmetTemplateSeqNoInt(), std::invalid_argument);
  }
}

TEST(GlimmetRecordsTest, NewRecordsStartAtEtcWithAnEmptyLocalPath) {
  MiboPhotoResource resource;
  // The default matters because ETC is 5707: a zeroed typeCode would be no member of the enum.
  EXPECT_EQ(resource.typeCode, GlimmetTypeCode::ETC);
  EXPECT_EQ(resource.localPath, "");
  EXPECT_EQ(GlimmetItemInfo().localPath, "");
}

TEST(GlimmetRecordsTest, DownloadPathIsTheIosFileOnlyOnIos) {
  // Linux and the Windows editor stand for the platforms that are neither iOS nor Android and
  // still take the Android file.
  const std::pair<Engine::RuntimePlatform, const char*> cases[] = {
      {Engine::RuntimePlatform::IPhonePlayer, "ios.bundle"},
      {Engine::RuntimePlatform::Android, "aos.bundle"},
      {Engine::RuntimePlatform::LinuxPlayer, "aos.bundle"},
      {Engine::RuntimePlatform::WindowsEditor, "aos.bundle"},
  };
  // The platform is shared by the whole process, so it is saved here and restored after the loop.
  // The checks between are EXPECT, which carry on after a failure; an ASSERT would return early
  // and leave the changed platform to later tests.
  const Engine::RuntimePlatform before = Engine::Application::platform();
  for (const auto& [platform, expected] : cases) {
    Engine::Application::SetPlatform(platform);
    GlimmetItemInfo item;
    item.resourceIosFilePath = "ios.bundle";
    item.resourceAosFilePath = "aos.bundle";
    MiboPhotoResource resource;
    resource.glimmetResourceIosFilePath = "ios.bundle";
    resource.glimmetResourceAosFilePath = "aos.bundle";
    EXPECT_EQ(item.downloadPath(), expected);
    EXPECT_EQ(resource.downloadPath(), expected);
  }
  Engine::Application::SetPlatform(before);
}

TEST(GlimmetRecordsTest, InfoOfEachGroupIsItsOwnPartAndOtherValuesTouchNothing) {
  struct Case {
    std::int32_t group;
    // Naming the part by member pointer lets the test look at the field itself, so a fault shared
    // by GetInfo and SetInfo cannot hide.
    std::optional<GlimmetItemInfo> GlimmetInfo::*part;
  };
  const Case cases[] = {
      {5601, &GlimmetInfo::avatarAnimationInfo}, {5602, &GlimmetInfo::objectInfo}, {5603, &GlimmetInfo::effectInfo},
      {5604, &GlimmetInfo::backgroundInfo},      {5605, &GlimmetInfo::musicInfo},  {5606, &GlimmetInfo::frameInfo},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.group);
    GlimmetInfo info;
    GlimmetItemInfo item;
    item.resourceName = "r" + std::to_string(c.group);
    info.SetInfo(static_cast<GlimmetGroupCode>(c.group), item);
    // ASSERT, because the next line dereferences the part.
    ASSERT_TRUE(info.*c.part);
    EXPECT_EQ((info.*c.part)->resourceName, item.resourceName);
    ASSERT_TRUE(info.GetInfo(static_cast<GlimmetGroupCode>(c.group)));
    EXPECT_EQ(info.GetInfo(static_cast<GlimmetGroupCode>(c.group))->resourceName, item.resourceName);
    // Exactly one of the six parts may be set, which catches a write that also lands in a
    // neighbour.
    int set = 0;
    for (const Case& other : cases) set += (info.*other.part).has_value();
    EXPECT_EQ(set, 1);
  }
  GlimmetInfo full;
  // Each part starts present but unnamed. An empty answer from GetInfo then cannot come from an
  // empty part, and a stray write would show as a resourceName.
  for (const Case& c : cases) full.*c.part = GlimmetItemInfo{};
  // 5600 and 5607 lie just outside the groups 5601 to 5606.
  for (std::int32_t outside : {0, 5600, 5607}) {
    SCOPED_TRACE(outside);
    GlimmetItemInfo item;
    item.resourceName = "outside";
    full.SetInfo(static_cast<GlimmetGroupCode>(outside), item);
    EXPECT_FALSE(full.GetInfo(static_cast<GlimmetGroupCode>(outside)));
    for (const Case& c : cases) EXPECT_FALSE((full.*c.part)->resourceName);
  }
}

TEST(GlimmetRecordsTest, TemplateKindsAreMembersOrNonType) {
  // 9403 is one above Video and must become NonType, not a cast value without a name.
  const std::pair<std::int32_t, GlimmetTemplateTypeCode> cases[] = {{9402, GlimmetTemplateTypeCode::Video},
                                                                    {9401, GlimmetTemplateTypeCode::Image},
                                                                    {0, GlimmetTemplateTypeCode::NonType},
                                                                    {9403, GlimmetTemplateTypeCode::NonType}};
  for (const auto& [code, kind] : cases) {
    GlimmetTemplate entry;
    entry.glimmetTemplateTypeCode = entry.glimmetTemplateBgTypeCode = entry.glimmetTemplateOriginalTypeCode = code;
    EXPECT_EQ(entry.TemplateTypeCode(), kind) << code;
    EXPECT_EQ(entry.BackgroundTypeCode(), kind) << code;
    EXPECT_EQ(entry.OriginalTypeCode(), kind) << code;
  }
}

}  // namespace
}  // namespace Plimora::Network
