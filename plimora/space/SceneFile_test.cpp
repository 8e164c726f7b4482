/*
 * Checks that a scene survives the trip to text and back. Two builders make the spaces: one holds
 * a single sofa, the other extends it with a group, a quad, a model and a text. The earlier tests
 * write a space through ToJson or ToText and read it with FromText, with and without a key, mostly
 * comparing fields or JSON with what went in. The last test feeds ordinary and oddly edited JSON
 * to FromJson and to the reader that goes through a parsed tree, and the two must agree on the
 * space or on the error.
 */
#include "plimora/space/SceneFile.h"

#include <gtest/gtest.h>

#include "engine/crypto/Base64.h"
#include "engine/json/Json.h"
#include "plimora/space/UtilEncryption.h"

namespace ZARARezaz {
namespace {

// A test key; the real one is configuration.
constexpr std::string_view kKey = "t3st-K3y_0f16chr";

// The coordinates are exact in binary floating point (1.5 and 2.25 need no rounding), so tests can
// compare them with plain equality after a round trip through text.
XRSpace Furnished() {
  XRSpace space("MyHome");
  space.playerPosition = {1.5f, 0, -2.25f};
  space.multi = std::make_shared<MultiLayeredSpace>();
  auto layer = std::make_shared<SpaceLayer>();
  auto sofa = std::make_shared<BlueprintObject>("MinimalSofa");
  sofa->creatorAssetInfoExpansion = std::make_shared<CreatorAssetInfoExpansion>();
  sofa->creatorAssetInfoExpansion->assetSeqNo = "42";
  layer->states.push_back(sofa);
  space.multi->spaceLayers.push_back(layer);
  return space;
}

TEST(SceneFileTest, ReadableTestLooksForTheModelNameInTheFirstThirtyCharacters) {
  struct Case {
    std::string text;
    bool readable;
  };
  // The name is 9 characters long, so after 21 spaces it ends at character 30 and is found, while
  // after 22 its last letter is character 31. The 29-character case holds the whole name and still
  // fails, so the name alone is not enough in a text that short.
  const Case cases[] = {{R"({"sdk":"ZARARezaz","version":")", true},  // exactly 30
                        {R"({"sdk":"ZARARezaz","version":)", false},  // 29
                        {std::string(21, ' ') + "ZARARezaz", true},
                        {std::string(22, ' ') + "ZARARezaz" + std::string(10, ' '), false},
                        {"", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(SceneFile::IsReadableScene(c.text), c.readable);
  }
  EXPECT_TRUE(SceneFile::IsReadableScene(SceneFile::ToJson(XRSpace("a"))));
}

TEST(SceneFileTest, PlainAndEncryptedTextsReadBackTheSameSpace) {
  const XRSpace space = Furnished();
  const std::string json = SceneFile::ToJson(space);
  EXPECT_EQ(SceneFile::ToText(space, ""), json);
  const std::string cipher = SceneFile::ToText(space, kKey);
  EXPECT_TRUE(Engine::Base64::Decode(cipher));
  // Decryption gives back exactly the JSON, so ToText adds nothing around the scene before
  // encrypting it.
  EXPECT_EQ(*UtilEncryption::DecryptPython(cipher, kKey), json);

  // Plain text is read both without a key and with one: a key that the text does not need is no
  // error.
  for (const auto& [text, key] : {std::pair<std::string, std::optional<std::string_view>>{json, std::nullopt},
                                  {json, kKey},
                                  {cipher, kKey}}) {
    SCOPED_TRACE(text.substr(0, 20));
    Engine::Result<XRSpace> back = SceneFile::FromText(text, key);
    ASSERT_TRUE(back) << back.status().ToString();
    EXPECT_EQ(back->name, "MyHome");
    EXPECT_EQ(back->playerPosition, space.playerPosition);
    // The cast is unchecked. It holds because the one state Furnished puts in its one layer is a
    // BlueprintObject.
    const auto& sofa = static_cast<const BlueprintObject&>(*back->multi->spaceLayers[0]->states[0]);
    EXPECT_EQ(sofa.creatorAssetInfoExpansion->ToCreatorAssetInfo().assetSeqNo, "42");
    EXPECT_EQ(SceneFile::ToJson(*back), json);
  }
}

// A fixed cipher pins the format itself: the round trips above would still pass if encryption and
// decryption changed together, although files written before would no longer open.
TEST(SceneFileTest, AFileEncryptedElsewhereReads) {
  // The head of a scene file, encrypted with the openssl command line under the key "Sp4ce!Key#2024ab".
  Engine::Result<XRSpace> space =
      SceneFile::FromText("mzD0waEAcsjGKYE0AcDV/ixm4E+iZZ6dQka7Vh8alJ3IAaf3Fi9QNMEbs81X4JS9", "Sp4ce!Key#2024ab");
  ASSERT_TRUE(space) << space.status().ToString();
  EXPECT_EQ(space->sdk, "ZARARezaz");
  EXPECT_EQ(space->version, "0.9.4");
}

TEST(SceneFileTest, UnreadableTextIsRefusedWithoutAKeyAndDecryptedWithOne) {
  const std::string cipher = SceneFile::ToText(Furnished(), kKey);
  Engine::Result<XRSpace> noKey = SceneFile::FromText(cipher, std::nullopt);
  ASSERT_FALSE(noKey);
  EXPECT_NE(noKey.status().message().find("warning to load: wrong form"), std::string::npos);
  // This key has 16 characters like the right one, so its length cannot be what makes the read
  // fail.
  EXPECT_FALSE(SceneFile::FromText(cipher, "the wrong key!!!"));
  EXPECT_FALSE(SceneFile::FromText("", kKey));
  // The empty key still decrypts.
  Engine::Result<XRSpace> emptyKey = SceneFile::FromText(UtilEncryption::EncryptPython(SceneFile::ToJson(Furnished()), ""), "");
  ASSERT_TRUE(emptyKey) << emptyKey.status().ToString();
  EXPECT_EQ(emptyKey->name, "MyHome");
  // Decrypted text that is not a scene fails as text of another shape.
  EXPECT_FALSE(SceneFile::FromText(UtilEncryption::EncryptPython("[1, 2]", kKey), kKey));
}

// Every kind of record a scene holds, including those whose codecs are written by hand.
XRSpace Built() {
  XRSpace space = Furnished();
  auto group = std::make_shared<Group>();
  group->name = "Wall";
  auto quad = std::make_shared<Quad>("Tile");
  quad->v = {{-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}};
  quad->uv = {{0, 1}};
  group->geometries.push_back(quad);
  auto model = std::make_shared<BlueprintModel>("Door");
  // Floor is stored as 1, which gives the "type":1 that two of the edits below look for.
  model->type = BlueprintModelType::Floor;
  group->geometries.push_back(model);
  auto cell = std::make_shared<CellSpace>();
  cell->groups.push_back(group);
  space.primal = std::make_shared<PrimalSpace>();
  space.primal->cellSpaces.push_back(cell);
  auto text = std::make_shared<Text>("Sign");
  // Puts text outside ASCII into the scene, so both readers have to handle it alike.
  text->text = "안내";
  space.multi->spaceLayers[0]->states.push_back(text);
  return space;
}

// Folds success and failure into one string, so a single comparison covers the whole space as JSON
// or the full error text.
std::string Outcome(const Engine::Result<XRSpace>& r) { return r ? SceneFile::ToJson(*r) : r.status().ToString(); }

TEST(SceneFileTest, ReadsInPlaceExactlyAsThroughATree) {
  const std::string json = SceneFile::ToJson(Built());
  // Replaces the first match in a copy of the JSON. A pattern that is not found fails the test,
  // since the unchanged text would otherwise just repeat the first case.
  auto edited = [&](std::string_view from, std::string_view to) {
    std::string text = json;
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
  };
  // The edits repeat keys, give values of the wrong type, put null in a list and use numbers out
  // of range: 1e39 is above the largest float (about 3.4e38), and 18446744073709551616 is 2^64,
  // one more than 64 unsigned bits can hold.
  const std::string cases[] = {
      json,
      edited(R"("playerPosition":{"x":1.5)", R"("playerPosition":{"x":"bad","x":1.5,"y":7)"),
      edited(R"("type":1)", R"("type":"Floor")"),
      edited(R"("type":1)", R"("type":2,"type":3)"),
      edited(R"("texts":[)", R"("texts":{},"images":[],"texts":[)"),
      edited(R"("quads":[)", R"("quads":7,"quads":[)"),
      edited(R"("quads":[)", R"("quads":[{"v":[{"x":1e39}]}],"q":[)"),
      edited(R"("groups":[)", R"("groups":[null,)"),
      edited(R"("sdk")", R"("spaceVersion":18446744073709551616,"sdk")"),
      edited(R"("localRotation":{"x":)", R"("localRotation":{"w":"bad","y":"bad","z":null,"x":)"),
      edited(R"("localRotation":{"x":)", R"("localRotation":{"w":1e39,"x":)"),
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text.substr(0, 80));
    Engine::Result<Engine::JsonValue> tree = Engine::Json::Parse(text);
    // Each edit must leave valid JSON, so that the comparison is about mapping it to a space and
    // not about syntax.
    ASSERT_TRUE(tree);
    EXPECT_EQ(Outcome(SceneFile::FromJson(text)), Outcome(Engine::Json::FromValue<XRSpace>(*tree)));
  }
  // The loop shows just that the two readers agree, even if both fail; this line shows that the
  // unedited scene loads and comes back as the same text.
  EXPECT_EQ(Outcome(SceneFile::FromJson(json)), json);
  // Both repeated keys keep their last value: "x" its number, "y" the 0 written after the 7.
  EXPECT_EQ(SceneFile::FromJson(cases[1])->playerPosition, Engine::Vector3(1.5f, 0, -2.25f));
}

}  // namespace
}  // namespace ZARARezaz
