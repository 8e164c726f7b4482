/*
 * Checks how space-info replies are grouped and how a lookup reports back. The ProcResult tests
 * feed text built by SpaceInfoReply straight to the static parser, while the fixture tests script
 * a backend reply, call Find and tick until a callback has run. FloorsOf reads the nested result
 * for both kinds.
 */
#include "plimora/floorplan/SpaceInfoMgr.h"

#include <gtest/gtest.h>

#include <optional>

#include "plimora/floorplan/FloorplanServerTesting.h"

namespace Plimora {
namespace {

using Floors = std::vector<std::string>;

// Nothing is escaped, so a field holding a quote or a backslash would break the JSON.
std::string SpaceInfoReply(const std::vector<SpaceInfo>& records) {
  std::string json = R"({"result":[)";
  for (std::size_t i = 0; i < records.size(); ++i) {
    const SpaceInfo& r = records[i];
    json += (i ? "," : "") + std::string(R"({"size_type":")") + r.size_type + R"(","style_type":")" + r.style_type +
            R"(","size":")" + r.size + R"(","floor":")" + r.floor + R"("})";
  }
  return json + "]}";
}

// Uses at() on each level, so a missing group or style throws and fails the test. The reference
// points into infos, which must outlive it.
const Floors& FloorsOf(const SizeTypeInfos& infos, std::size_t index, const std::string& style) {
  return infos.at(index).second.styleType.at("style_type").at(style);
}

TEST(SpaceInfoMgrProcResult, GroupsBySizeTypeInFirstAppearanceOrder) {
  Engine::Result<SizeTypeInfos> grouped = SpaceInfoMgr::ProcResult(SpaceInfoReply({
      {"84B", "base", "84.5", "3"},
      {"59A", "base", "59", ""},    // first floor of a style: kept as " "
      {"84B", "expn", "99", "7"},   // a new style of a known size type; its size is not read
      {"84B", "base", "84.9", "3"},  // the same floor again: kept twice
      {"59A", "base", "59", ""},    // a later empty floor: dropped
      {"59A", "base", "59", "12"},
      {"84B", "expn", "84", ""},    // dropped as well
  }));
  ASSERT_TRUE(grouped) << grouped.status().ToString();
  ASSERT_EQ(grouped->size(), 2u);
  EXPECT_EQ((*grouped)[0].first, "84B");
  EXPECT_EQ((*grouped)[1].first, "59A");
  EXPECT_EQ((*grouped)[0].second.size, (std::map<std::string, std::string>{{"size", "84.5"}}));
  EXPECT_EQ((*grouped)[1].second.size.at("size"), "59");
  // The outer map has the single key "style_type"; the styles themselves, base and expn, are keys
  // one level down.
  EXPECT_EQ((*grouped)[0].second.styleType.size(), 1u);
  EXPECT_EQ((*grouped)[0].second.styleType.at("style_type").size(), 2u);
  EXPECT_EQ(FloorsOf(*grouped, 0, "base"), (Floors{"3", "3"}));
  EXPECT_EQ(FloorsOf(*grouped, 0, "expn"), (Floors{"7"}));
  EXPECT_EQ(FloorsOf(*grouped, 1, "base"), (Floors{" ", "12"}));
}

// An empty list is a successful result without groups, whereas text that is not JSON gives an
// error result, so callers can tell the two apart.
TEST(SpaceInfoMgrProcResult, AnEmptyListAndAReplyThatIsNoList) {
  Engine::Result<SizeTypeInfos> empty = SpaceInfoMgr::ProcResult(R"({"result":[]})");
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->empty());
  EXPECT_FALSE(SpaceInfoMgr::ProcResult("<html></html>"));
}

class SpaceInfoMgrTest : public Testing::FloorplanServerTest {};

TEST_F(SpaceInfoMgrTest, AsksForTheCodeAndHandsItBackWithTheGroups) {
  backend.Script("get/space_info", Dev::Reply::Raw(SpaceInfoReply({{"84A", "base", "84", "1"}, {"84A", "base", "84", "2"}}),
                                                    "application/json"));
  auto* info = Add<SpaceInfoMgr>();
  std::optional<std::pair<std::string, SizeTypeInfos>> got;
  // The space and the ampersand must be escaped in the URL, since a bare & would end the apt_code
  // value after "A 1"; the callback gets the plain code back.
  info->Find("A 1&2", [&](const std::string& code, const SizeTypeInfos& map) { got.emplace(code, map); }, {});
  ASSERT_TRUE(TickUntil([&] { return got.has_value(); }));
  EXPECT_EQ(backend.LastRequest("get/space_info")->Query("apt_code"), "A 1&2");
  EXPECT_EQ(got->first, "A 1&2");
  ASSERT_EQ(got->second.size(), 1u);
  EXPECT_EQ(FloorsOf(got->second, 0, "base"), (Floors{"1", "2"}));
}

TEST_F(SpaceInfoMgrTest, AnHttpErrorCallsTheFailure) {
  backend.Script("get/space_info", Dev::Reply::HttpError(404, 404, "none"));
  auto* info = Add<SpaceInfoMgr>();
  int failures = 0;
  info->Find("A1", [](const std::string&, const SizeTypeInfos&) { ADD_FAILURE(); }, [&] { ++failures; });
  EXPECT_TRUE(TickUntil([&] { return failures == 1; }));
}

}  // namespace
}  // namespace Plimora
