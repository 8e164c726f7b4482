/*
 * Checks how an XRSpace is written to JSON by SceneFile and read back. Small helpers build a space
 * around one layer or one group; a test then looks at the parsed tree of the written text, at the
 * space read back, or at both. Together the tests fix the stored format: key order, one list per
 * kind of state or geometry, records written for absent parts, defaults for missing keys, and the
 * place named in an error. A change to the order of fields or kinds shows up here.
 */
#include "plimora/space/XRSpace.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <random>

#include "engine/json/Json.h"
#include "plimora/space/SceneFile.h"

namespace ZARARezaz {
namespace {

// Compared as exact text, so the key order, the lack of spaces and the form "0.0" all count.
const std::string kZero3 = R"({"x":0.0,"y":0.0,"z":0.0})";
// Every number is zero, including the scale and the rotation's w, so this is not an identity
// transform. It is built from kZero3, which must stay defined above it.
const std::string kZeroTransform = R"({"localPosition":)" + kZero3 + R"(,"localRotation":{"x":0.0,"y":0.0,"z":0.0,"w":0.0},"localScale":)" + kZero3 + "}";

std::shared_ptr<SpaceLayer> LayerOf(std::vector<std::shared_ptr<State>> states) {
  auto layer = std::make_shared<SpaceLayer>();
  layer->name = "Layer";
  layer->states = std::move(states);
  return layer;
}

// The two SpaceWith overloads are picked by pointer type: a layer lands at multi.spaceLayers[0], a
// group at primal.cellSpaces[0].groups[0]. The tests index those paths directly.
XRSpace SpaceWith(std::shared_ptr<SpaceLayer> layer) {
  XRSpace space("Home");
  space.multi = std::make_shared<MultiLayeredSpace>();
  space.multi->spaceLayers.push_back(std::move(layer));
  return space;
}

XRSpace SpaceWith(std::shared_ptr<Group> group) {
  XRSpace space("Home");
  auto cell = std::make_shared<CellSpace>();
  cell->groups.push_back(std::move(group));
  space.primal = std::make_shared<PrimalSpace>();
  space.primal->cellSpaces.push_back(std::move(cell));
  return space;
}

// EXPECT is used because gtest's ASSERT macros return without a value and so cannot stand in a
// function that returns one. After a failed read the test is marked as failed but goes on with an
// empty space.
XRSpace Reread(const XRSpace& space) {
  Engine::Result<XRSpace> back = SceneFile::FromJson(SceneFile::ToJson(space));
  EXPECT_TRUE(back) << back.status().ToString();
  return back ? std::move(*back) : XRSpace();
}

Engine::JsonValue Tree(const XRSpace& space) { return *Engine::Json::Parse(SceneFile::ToJson(space)); }

// The result refers into the tree passed in. Callers pass a temporary, so they must copy the layer
// within the same statement, as the tests do by storing it in a JsonValue and not in a reference.
const Engine::JsonValue& FirstLayer(const Engine::JsonValue& tree) { return tree["multi"]["spaceLayers"][0]; }

// The whole text is compared, so a key that is added, moved or formatted differently fails here. A
// space given only a name still writes "primal" and "multi" as full records with empty names,
// false flags and empty lists.
TEST(XRSpaceTest, NewSpaceIsWrittenWithItsIdentityFirstAndZeroRecordsForAbsentOnes) {
  const std::string expected = R"({"sdk":"ZARARezaz","version":"0.9.4","name":"Home","spaceVersion":0,)"
                               R"("playerPosition":)" + kZero3 + R"(,"scaleFactor":0.0,"transform":)" + kZeroTransform +
                               R"(,"apPosition":)" + kZero3 + R"(,"anchor":{},"primal":{"name":"","active":false,)"
                               R"("transform":)" + kZeroTransform + R"(,"cellSpaces":[]},"multi":{"name":"",)"
                               R"("active":false,"transform":)" + kZeroTransform + R"(,"spaceLayers":[]},)"
                               R"("multiSpaces":[]})";
  EXPECT_EQ(SceneFile::ToJson(XRSpace("Home")), expected);
}

TEST(XRSpaceTest, AnchorDataIsNeverWrittenBecauseTheRootHoldsAPlainAnchor) {
  XRSpace space("Home");
  auto image = std::make_shared<AnchorImage>();
  image->data = std::make_shared<AnchorImageData>(true, "AnchorImage.jpg", 1, 2, 3);
  // The pointer now holds a derived anchor with image data of its own, yet the written record
  // stays as empty as that of a new space.
  space.anchor = image;
  EXPECT_EQ(Tree(space)["anchor"].dump(), "{}");
}

TEST(XRSpaceTest, LayerStatesAreWrittenPerKindAndReadBackGroupedByKind) {
  auto first = std::make_shared<Doorway>("door1");
  first->type = DoorwayType::Glasses;
  auto text = std::make_shared<Text>("sign");
  auto second = std::make_shared<Doorway>("door2");
  // The kinds are mixed on purpose: door1, sign, door2 go in and sign, door1, door2 come back,
  // because texts are read before doorways. Order within one kind is kept, but order between kinds
  // is lost.
  const XRSpace space = SpaceWith(LayerOf({first, text, second}));

  const Engine::JsonValue layer = FirstLayer(Tree(space));
  ASSERT_EQ(layer["texts"].size(), 1u);
  ASSERT_EQ(layer["doorways"].size(), 2u);
  EXPECT_EQ(layer["doorways"][0]["name"], "door1");
  EXPECT_EQ(layer["doorways"][0]["type"], 6);  // a glass piece, stored by its number
  EXPECT_EQ(layer["images"].size(), 0u);

  const XRSpace back = Reread(space);
  const auto& states = back.multi->spaceLayers[0]->states;
  ASSERT_EQ(states.size(), 3u);
  const std::pair<std::string, StateType> order[] = {
      {"sign", StateType::Text}, {"door1", StateType::Doorway}, {"door2", StateType::Doorway}};
  for (std::size_t i = 0; i < states.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(states[i]->name, order[i].first);
    EXPECT_EQ(states[i]->GetType(), order[i].second);
  }
  EXPECT_EQ(std::static_pointer_cast<Doorway>(states[1])->type, DoorwayType::Glasses);
}

// An empty layer still writes a key for each kind, so all 18 keys can be checked without any
// state. The expected order is not alphabetical, so the parsed tree has to keep the order of the
// text.
TEST(XRSpaceTest, LayerKeysFollowDeclarationOrder) {
  const Engine::JsonValue layer = FirstLayer(Tree(SpaceWith(LayerOf({}))));
  std::vector<std::string> keys;
  for (const auto& [key, value] : layer.items()) keys.push_back(key);
  const std::vector<std::string> expected = {
      "name", "transform", "texts", "images", "videos", "dialogs", "lights", "assetBundles", "cellSpacePoints",
      "transitions", "lines", "occluders", "checkPoints", "models", "numPoints", "parentTransforms", "doorways",
      "blueprintObjects"};
  EXPECT_EQ(keys, expected);
}

TEST(XRSpaceTest, DialogAndLightStatesAndAbsentEntriesAreNotWritten) {
  // Of these four entries only the check point survives the round trip. The "dialogs" and "lights"
  // keys are still written, as empty lists.
  const XRSpace space = SpaceWith(LayerOf({std::make_shared<DialogYesNo>(), nullptr,
                                           std::make_shared<LightPoint>(), std::make_shared<CheckPoint>()}));
  const Engine::JsonValue layer = FirstLayer(Tree(space));
  EXPECT_EQ(layer["dialogs"].size(), 0u);
  EXPECT_EQ(layer["lights"].size(), 0u);
  EXPECT_EQ(layer["checkPoints"].size(), 1u);
  const XRSpace back = Reread(space);
  const auto& states = back.multi->spaceLayers[0]->states;
  ASSERT_EQ(states.size(), 1u);
  EXPECT_EQ(states[0]->GetType(), StateType::CheckPoint);
}

TEST(XRSpaceTest, GroupGeometriesAreWrittenPerKindSkippingAbsentOnes) {
  auto group = std::make_shared<Group>();
  auto model = std::make_shared<Object>("Wall");
  model->fileName = "Wall.obj";
  // Four entries go in and three come back, as Tile, Wall, Floor: the null is dropped and the
  // kinds are regrouped.
  group->geometries = {model, nullptr, std::make_shared<Quad>("Tile"), std::make_shared<BlueprintModel>("Floor")};
  const XRSpace space = SpaceWith(group);

  const Engine::JsonValue json = Tree(space)["primal"]["cellSpaces"][0]["groups"][0];
  EXPECT_EQ(json["objects"].size(), 1u);
  EXPECT_EQ(json["quads"].size(), 1u);
  EXPECT_EQ(json["blueprintModels"].size(), 1u);

  const XRSpace back = Reread(space);
  const auto& geometries = back.primal->cellSpaces[0]->groups[0]->geometries;
  ASSERT_EQ(geometries.size(), 3u);
  EXPECT_EQ(geometries[0]->name, "Tile");  // quads come before objects
  // A dynamic cast proves the kind that was rebuilt; the static cast on the next line is valid
  // only once this has passed.
  ASSERT_NE(std::dynamic_pointer_cast<Object>(geometries[1]), nullptr);
  EXPECT_EQ(std::static_pointer_cast<Object>(geometries[1])->fileName, "Wall.obj");
  EXPECT_NE(std::dynamic_pointer_cast<BlueprintModel>(geometries[2]), nullptr);
}

TEST(XRSpaceTest, NewCuboidCarriesSixNamedQuadsOfFourZeroVertices) {
  auto group = std::make_shared<Group>();
  group->geometries = {std::make_shared<Cuboid>("Box")};
  const Engine::JsonValue box = Tree(SpaceWith(group))["primal"]["cellSpaces"][0]["groups"][0]["cuboids"][0];
  std::vector<Engine::JsonValue> quads = {box["top"], box["bottom"]};
  // Top and bottom have keys of their own while the walls are a list, so the walls take positions
  // 2 to 5 and must be stored in the order PositiveX, NegativeZ, NegativeX, PositiveZ.
  for (const auto& wall : box["walls"]) quads.push_back(wall);
  const char* names[] = {"Top", "Bottom", "PositiveX", "NegativeZ", "NegativeX", "PositiveZ"};
  // This has to stop the test on a mismatch, because the loop below indexes the six names with the
  // same counter.
  ASSERT_EQ(quads.size(), 6u);
  for (std::size_t i = 0; i < quads.size(); ++i) {
    SCOPED_TRACE(names[i]);
    EXPECT_EQ(quads[i]["name"], names[i]);
    ASSERT_EQ(quads[i]["v"].size(), 4u);
    for (const auto& v : quads[i]["v"]) EXPECT_EQ(v.dump(), kZero3);
    EXPECT_EQ(quads[i]["material"]["mainTextureScale"].dump(), R"({"x":1.0,"y":1.0})");
  }
}

TEST(XRSpaceTest, MissingKeysTakeTheDefaultsOfTheRecordsParameterlessConstructor) {
  // A layer without typed lists has no states; a kind that has only a named constructor starts from
  // zero values, one with a parameterless constructor from that constructor's values.
  const std::string text =
      R"({"multi":{"spaceLayers":[{"name":"bare"},)"
      R"({"texts":[{"name":"t","extra":[1,2]}],"checkPoints":[{"name":"c"}],"unknown":true}]},"later":1})";
  Engine::Result<XRSpace> space = SceneFile::FromJson(text);
  ASSERT_TRUE(space) << space.status().ToString();
  // A missing "sdk" stays empty and is not filled with the value that XRSpace("Home") writes.
  EXPECT_EQ(space->sdk, "");
  ASSERT_EQ(space->multi->spaceLayers.size(), 2u);
  const SpaceLayer& bare = *space->multi->spaceLayers[0];
  EXPECT_TRUE(bare.states.empty());
  ASSERT_NE(bare.transform, nullptr);
  // A transform missing from a layer's text gets scale one when read, unlike the zero scale that
  // kZeroTransform expects in written text.
  EXPECT_EQ(bare.transform->localScale, Engine::Vector3::one());

  const auto& states = space->multi->spaceLayers[1]->states;
  ASSERT_EQ(states.size(), 2u);
  // Texts are read before check points, so the text is at index 0; the static cast depends on that
  // order.
  const auto& text0 = static_cast<const Text&>(*states[0]);
  EXPECT_FALSE(text0.active);
  EXPECT_EQ(text0.transform, nullptr);
  EXPECT_EQ(text0.sizeDelta, Engine::Vector2(0, 0));
  EXPECT_TRUE(states[1]->active);
  ASSERT_NE(states[1]->transform, nullptr);
}

TEST(XRSpaceTest, TextOfAnotherShapeFailsWithItsPlace) {
  struct Case {
    const char* text;
    const char* where;
  };
  const Case cases[] = {{R"({"sdk":5})", "$.sdk"},
                        {R"({"multi":{"spaceLayers":[{"texts":{}}]}})", "texts"},
                        {R"({"primal":{"cellSpaces":[{"groups":[{"quads":[{"v":[1]}]}]}]}})", "$.primal"},
                        {"[1]", "$"},
                        {R"({"name":"unterminated)", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Engine::Result<XRSpace> space = SceneFile::FromJson(c.text);
    ASSERT_FALSE(space);
    // The place only has to occur somewhere in the message. The empty string of the last case is
    // found in any message, so that case checks just that unterminated text is refused.
    EXPECT_NE(space.status().ToString().find(c.where), std::string::npos) << space.status().ToString();
  }
}

TEST(XRSpaceTest, WritingAgainNeitherDuplicatesStatesNorGrows) {
  auto model = std::make_shared<BlueprintModel>("House");
  model->type = BlueprintModelType::KoreaHouse2;
  auto group = std::make_shared<Group>();
  group->geometries = {model};
  XRSpace space = SpaceWith(LayerOf({std::make_shared<Text>("a"), std::make_shared<Doorway>("b")}));
  // The second space is a throwaway: only its primal part is taken, giving one space that has both
  // a layer and a group.
  space.primal = SpaceWith(group).primal;

  const std::string once = SceneFile::ToJson(space);
  EXPECT_EQ(SceneFile::ToJson(space), once);
  // Reading must not add the states a second time: a text and a doorway go in, and exactly two
  // states come back.
  XRSpace back = Reread(space);
  EXPECT_EQ(back.multi->spaceLayers[0]->states.size(), 2u);
  EXPECT_EQ(SceneFile::ToJson(back), once);

  // Each save hands a template the record it had before; the chain under "go" is cut at one level.
  auto saved = std::make_shared<BlueprintModel>(*model);
  // After five rounds the newest record links through "go" to a chain of five earlier ones, each a
  // copy that points to the one before.
  for (int i = 0; i < 5; ++i) {
    auto next = std::make_shared<BlueprintModel>(*saved);
    next->go = saved;
    saved = next;
  }
  // The cell shares this group by pointer, so replacing the list here changes what the space
  // writes without building it again.
  group->geometries = {saved};
  EXPECT_EQ(SceneFile::ToJson(space), once);
  const Engine::JsonValue go = Tree(space)["primal"]["cellSpaces"][0]["groups"][0]["blueprintModels"][0]["go"];
  // The linked model was copied from House, but its name is written empty and no further "go"
  // follows. That is why the text can equal the one written before the chain existed.
  EXPECT_EQ(go["name"], "");
  EXPECT_FALSE(go.contains("go"));
}

TEST(XRSpaceTest, DeepTemplateChainsOfOlderFilesReadAndAreWrittenCut) {
  std::string chain = R"({"name":"","type":0})";
  // Builds from the inside out, so the last record wrapped is the outermost. It has type 1, which
  // is the Floor expected below, while the innermost has type 0.
  for (int i = 0; i < 200; ++i) chain = R"({"name":"old","go":)" + chain + R"(,"type":1})";
  const std::string text = R"({"sdk":"ZARARezaz","primal":{"cellSpaces":[{"groups":[{"blueprintModels":[)" + chain +
                           "]}]}]}}";
  Engine::Result<XRSpace> space = SceneFile::FromJson(text);
  ASSERT_TRUE(space) << space.status().ToString();
  const auto& models = space->primal->cellSpaces[0]->groups[0]->geometries;
  ASSERT_EQ(models.size(), 1u);
  EXPECT_EQ(std::static_pointer_cast<BlueprintModel>(models[0])->type, BlueprintModelType::Floor);
  // Each of the 200 levels adds 29 characters, so the chain alone is over 5,800 characters long.
  // Staying below 2,000 is possible only if the writer cuts it.
  EXPECT_LT(SceneFile::ToJson(*space).size(), 2000u);
}

TEST(XRSpaceTest, FloatsReadBackBitForBit) {
  // The fixed seed gives the same bit patterns on each run, so a failure can be repeated.
  std::mt19937 random(7);
  std::uniform_int_distribution<std::uint32_t> bits;
  auto lines = std::make_shared<Lines>("path");
  for (int i = 0; i < 2000; ++i) {
    // Random bits reach values that ordinary ranges seldom give, such as subnormal and very large
    // numbers.
    float f = std::bit_cast<float>(bits(random));
    // JSON has no form for NaN or infinity, so such patterns are swapped for a finite value, for
    // example 7 / 7 = 1 at i = 7.
    if (!std::isfinite(f)) f = static_cast<float>(i) / 7.0f;
    lines->LineVertices.emplace_back(f, -f, f * 0.5f);
  }
  const XRSpace back = Reread(SpaceWith(LayerOf({lines})));
  const auto& read = static_cast<const Lines&>(*back.multi->spaceLayers[0]->states[0]);
  ASSERT_EQ(read.LineVertices.size(), lines->LineVertices.size());
  for (std::size_t i = 0; i < read.LineVertices.size(); ++i) {
    // Bits are compared because == would accept -0.0 for 0.0 and so miss a lost sign.
    ASSERT_EQ(std::bit_cast<std::uint32_t>(read.LineVertices[i].x), std::bit_cast<std::uint32_t>(lines->LineVertices[i].x))
        << i;
    ASSERT_EQ(std::bit_cast<std::uint32_t>(read.LineVertices[i].z), std::bit_cast<std::uint32_t>(lines->LineVertices[i].z))
        << i;
  }
  // The test sets neither value, so these are the defaults of Lines after a round trip.
  EXPECT_EQ(read.LineWidth, 30);
  EXPECT_EQ(read.LightFactor, 0.5f);
}

}  // namespace
}  // namespace ZARARezaz
