#include "plimora/floorplan/VectorLoader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/store/TestTempFolder.h"
#include "plimora/floorplan/TestPlan.h"
#include "plimora/space/UtilEncryption.h"
#include "plimora/space/WholeFile.h"

namespace Plimora {
namespace {

constexpr std::string_view kKey = "vector-file-key";

// A plain plan whose "pspace" starts at the 1-based character `at`, then the plan's keys.
std::string MarkerAt(std::size_t at, float scale) {
  const std::string head = "{\"pad\":\"";
  return head + std::string(at - 1 - head.size(), '.') + "pspace\",\"scale\":" + std::to_string(scale) + "}";
}

class VectorLoaderTest : public ::testing::Test {
 protected:
  std::filesystem::path Write(const std::string& text) {
    const std::filesystem::path file = folder.path() / ("plan" + std::to_string(++files) + ".svg");
    EXPECT_TRUE(ZARARezaz::WholeFile::Write(file, text).ok());
    return file;
  }
  Engine::TestTempFolder folder;
  int files = 0;
};

TEST_F(VectorLoaderTest, PlainWhenTheMarkerIsWithinTheFirstHundredCharactersElseDecryptedWithTheKey) {
  const std::string plain = TestPlan(50).Text();
  const std::string shortPlain = "{\"scale\":7}";
  const struct Case {
    const char* name;
    std::string text;
    std::optional<std::string_view> key;
    std::optional<float> scale;  // none: the load fails
  } cases[] = {
      {"marker at 95..100, key given", MarkerAt(95, 3), kKey, 3.0f},
      {"marker at 96..101, key given", MarkerAt(96, 3), kKey, std::nullopt},
      {"marker at 96..101, no key", MarkerAt(96, 3), std::nullopt, 3.0f},
      {"encrypted, key given", ZARARezaz::UtilEncryption::EncryptPython(plain, kKey), kKey, 50.0f},
      {"encrypted, no key", ZARARezaz::UtilEncryption::EncryptPython(plain, kKey), std::nullopt, std::nullopt},
      {"encrypted, wrong key", ZARARezaz::UtilEncryption::EncryptPython(plain, kKey), "other-key", std::nullopt},
      {"short plain, key given", shortPlain, kKey, std::nullopt},
      {"short plain, no key", shortPlain, std::nullopt, 7.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VectorLoader loader;
    Engine::Result<bool> read = loader.LoadVector(Write(c.text), c.key);
    ASSERT_EQ(read.ok(), c.scale.has_value()) << read.status().ToString();
    if (!c.scale) {
      EXPECT_EQ(loader.plf, nullptr);
      continue;
    }
    EXPECT_TRUE(*read);
    ASSERT_NE(loader.plf, nullptr);
    EXPECT_EQ(loader.plf->scale, *c.scale);
  }
}

TEST_F(VectorLoaderTest, DerivedFieldsComeFromThePositionArraysAndCodesWhateverTheFileHolds) {
  const std::string text =
      R"({"format":"pspace","scale":100,"rooms":[{"roomID":"r1","roomType":9,"center":[-1,0,2],"walls":[)"
      R"({"wallID":"rw","room":"r1","startPos":[-5,0,6],"endPos":[-7,0,8],"hexColor":"#646464"}]}],)"
      R"("walls":[{"wallID":"w1","room":"r1","startPos":[-1,2,3,9],"endPos":[-4,5,6],"hexColor":"#FF0000",)"
      R"("startPosV3":{"x":9,"y":9,"z":9}}],)"
      R"("doorways":[{"doorID":"d1","startPos":[-1,0,1],"endPos":[-2,0,1],"orientation":[1,0,0],)"
      R"("hexColor":"#FF3C80"}],)"
      R"("symbols":[{"symbolID":"s1","pos":[-3,0,4],"forward":[0,0,-1],"hexColor":"not a colour"}]})";
  VectorLoader loader;
  Engine::Result<bool> read = loader.LoadVector(Write(text), std::nullopt);
  ASSERT_TRUE(read) << read.status().ToString();
  const Floorplan3DInfo& plan = *loader.plf;
  EXPECT_EQ(static_cast<int>(plan.rooms[0]->roomTypeEnum), 9);
  EXPECT_EQ(plan.rooms[0]->centerV3, Engine::Vector3(-1, 0, 2));
  EXPECT_EQ(plan.rooms[0]->walls[0]->endPosV3, Engine::Vector3(-7, 0, 8));
  EXPECT_EQ(plan.walls[0]->startPosV3, Engine::Vector3(-1, 2, 3));
  EXPECT_EQ(plan.walls[0]->endPosV3, Engine::Vector3(-4, 5, 6));
  EXPECT_EQ(plan.walls[0]->colorC, Engine::Color(1, 0, 0, 1));
  EXPECT_EQ(plan.doorways[0]->orientationV3, Engine::Vector3(1, 0, 0));
  EXPECT_EQ(plan.doorways[0]->hexColor, "#FF3C80");  // kept as written: kinds compare as exact text
  EXPECT_EQ(plan.symbols[0]->forwardV3, Engine::Vector3(0, 0, -1));
  EXPECT_EQ(plan.symbols[0]->colorC, Engine::Color(0, 0, 0, 0));
}

TEST_F(VectorLoaderTest, ALoadThatReadsNothingOrFailsKeepsOrReplacesTheEarlierRecordAsItGot) {
  const struct Case {
    const char* name;
    std::optional<std::string> second;  // none: no file
    bool ok;
    bool keepsFirst;
  } cases[] = {
      {"no second file", std::nullopt, true, true},
      {"not JSON", std::string(120, 'x') + "pspace", false, true},
      {"short position", R"({"format":"pspace","scale":2,"walls":[{"wallID":"w","startPos":[1,2],"endPos":[0,0,0]}]})",
       false, false},
      {"null wall", R"({"format":"pspace","scale":2,"walls":[null]})", false, false},
      {"second plan", R"({"format":"pspace","scale":2})", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VectorLoader loader;
    ASSERT_TRUE(loader.LoadVector(Write(TestPlan(9).Text()), std::nullopt).ok());
    const std::shared_ptr<Floorplan3DInfo> first = loader.plf;
    const std::filesystem::path second = c.second ? Write(*c.second) : folder.path() / "missing.svg";
    Engine::Result<std::shared_ptr<Floorplan3DInfo>> info = loader.GetVectorInfo(second, std::nullopt);
    EXPECT_EQ(info.ok(), c.ok) << info.status().ToString();
    EXPECT_EQ(loader.plf == first, c.keepsFirst);
    if (info) {
      EXPECT_EQ(*info, loader.plf);
    }
  }
  VectorLoader fresh;
  Engine::Result<bool> none = fresh.LoadVector(folder.path() / "missing.svg", kKey);
  ASSERT_TRUE(none);
  EXPECT_FALSE(*none);
}

}  // namespace
}  // namespace Plimora
