/*
 * Runs spaces through UtilIO with real files: a test writes a scene file into a source folder,
 * loads it under a fresh parent object, saves the built objects into a target folder and compares
 * what arrived there. MakeSpace supplies the records, SetUp puts their resources on disk, and
 * Expected gives the text a save should produce. The fixture's Context and Save share the parent
 * member, so Save works on the space of the latest Context, and only after its load has succeeded.
 */
#include "plimora/space/UtilIO.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "plimora/space/ImageStructure.h"
#include "plimora/space/SceneFile.h"
#include "plimora/space/SpaceTesting.h"
#include "plimora/space/StateStructure.h"
#include "plimora/space/UtilEncryption.h"
#include "plimora/space/XRSpaceStructure.h"

namespace ZARARezaz {
namespace {

using Engine::Color;
using Engine::Quaternion;
using Engine::Vector2;
using Engine::Vector3;

// The encrypted test uses this one key to make the source file, load it, save it again and decrypt
// the result.
constexpr std::string_view kSceneKey = "k3y!Sc3n3Fil3#16";

// x changes both the position and the second angle, so Placed(3) sits at (3, 1.5, -2) with Euler
// angles (10, 33, 0). Records with different x values cannot exchange transforms without changing
// the JSON.
std::shared_ptr<Transform> Placed(float x) {
  return std::make_shared<Transform>(Vector3(x, 1.5f, -2), Quaternion::Euler(10, 30 + x, 0), Vector3(1, 2, 0.5f));
}

template <class T>
std::shared_ptr<T> Named(std::string name, float x) {
  // T needs a constructor that takes the name, and a transform member; the caller fills in the
  // rest.
  auto record = std::make_shared<T>(std::move(name));
  record->transform = Placed(x);
  return record;
}

// A quad in the form a save writes back: colliding, with the renderer's shader.
std::shared_ptr<Quad> MakeQuad() {
  auto quad = Named<Quad>("Tile", 1);
  // Vertices, normals, texture coordinates and colours are parallel lists of four. Each uv is its
  // vertex plus 0.5 in x and y, so (0.5, -0.5) has (1, 0); a reorder has to touch v and uv
  // together.
  quad->v = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}};
  quad->vn = std::vector<Vector3>(4, Vector3(0, 0, -1));
  quad->uv = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  quad->vc = std::vector<Vector3>(4, Vector3(1, 1, 1));
  quad->useMeshCollider = true;
  quad->useMeshRenderer = true;
  // Shader name and render queue are read from the engine's default material rather than written
  // as literals, so the record follows that material if it changes.
  const auto& material = *Engine::Primitives::DefaultMaterial();
  quad->material = std::make_shared<Material>("wall.png", Vector2(0.5f, 0), Vector2(2, 2),
                                              std::make_shared<Shader>(material.shader()->name(), material.renderQueue()));
  return quad;
}

std::shared_ptr<Group> MakeGroup() {
  auto group = std::make_shared<Group>();
  group->name = "Wall";
  group->transform = Placed(2);
  group->active = true;
  group->scale = Vector3(1, 2, 3);
  group->length = 2.5f;
  group->wallType = "inner";
  auto obj = Named<Object>("Box", 3);
  obj->fileName = "box.obj";
  // Eight different numbers make a swapped component, or an exchanged start and end, show up in
  // the compared text.
  obj->BoundaryLocalPosStart = Engine::Vector4(1, 2, 3, 4);
  obj->BoundaryLocalPosEnd = Engine::Vector4(5, 6, 7, 8);
  auto face = Named<Face>("Free", 4);
  // The single face names the single vertex three times: enough to show that both lists survive,
  // with no index out of range.
  face->v = {{1, 2, 3}};
  face->f = {{0, 0, 0}};
  // The order counts, because the round trip is compared as JSON text.
  group->geometries = {MakeQuad(), obj, Named<BlueprintModel>("Tile2", 5), face, Named<Cuboid>("Block", 6),
                       Named<NonCuboid>("Prism", 7)};
  return group;
}

std::vector<std::shared_ptr<State>> MakeStates() {
  auto text = Named<Text>("Sign", 1);
  text->sizeDelta = Vector2(2, 1);
  // Mixes Hangul, which takes three bytes per syllable in UTF-8, with ASCII, so text damaged on
  // its way through JSON or the cipher would not compare equal.
  text->text = "안녕 hi";
  text->fontStyle = 1;
  text->fontSize = 24;
  text->alignment = 514;
  text->colorText = Color(1, 0, 0, 1);
  text->colorOutline = Color(0, 0, 0, 1);
  auto image = Named<Image>("Photo", 2);
  image->data = std::make_shared<ResourceData>(true, "photo.png");
  auto video = Named<Video>("Clip", 3);
  // The false flag goes with an address instead of a file name; SetUp puts no file in res for it,
  // and the round-trip test looks for no copy.
  video->data = std::make_shared<ResourceData>(false, "https://media.invalid/clip.mp4");
  video->isLooping = true;
  auto point = Named<CellSpacePoint>("Mark", 4);
  point->fullHierarchy = "a>b>0>Room";
  auto transition = Named<Transition>("Path", 5);
  transition->points = {{0, 0, 0}, {1, 0, 0}};
  // Index and name of the two ends in the list returned below: Sign is entry 0 and Photo entry 1.
  // Keep both in place when adding states, or these addresses no longer fit the list.
  transition->fullHierarchyStart = "0>Sign";
  transition->fullHierarchyEnd = "1>Photo";
  auto lines = Named<Lines>("Line", 6);
  lines->LineWidth = 3;
  lines->LineColor = Color(0, 1, 0, 1);
  lines->LineVertices = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}};
  lines->LightFactor = 0.25f;
  auto occluder = Named<Occluder>("Occ", 7);
  occluder->type = OccluderType::Sphere;
  auto check = std::make_shared<CheckPoint>();
  check->name = "Check";
  check->transform = Placed(8);
  check->checkPointName = "cp1";
  auto model = Named<Model>("Chair", 9);
  model->data = std::make_shared<ResourceData>(true, "chair.obj");
  // The two flags differ, so exchanging them would show; the NumPointData below does the same.
  model->modelData = std::make_shared<ModelData>(false, true);
  auto points = Named<NumPoint>("Points", 10);
  points->data = std::make_shared<ResourceData>(true, "points.csv");
  points->numPointData = std::make_shared<NumPointData>(false, true, 0.5f, Color(0, 0, 1, 1), Color(1, 1, 1, 1));
  auto node = Named<ParentTransform>("Node", 11);
  node->t = Placed(12);
  auto door = Named<Doorway>("Door", 13);
  door->type = DoorwayType::Glasses;
  auto sofa = Named<BlueprintObject>("Test Sofa", 14);
  sofa->creatorAssetInfoExpansion = std::make_shared<CreatorAssetInfoExpansion>();
  sofa->creatorAssetInfoExpansion->assetSeqNo = "77";
  return {text, image, video, point, transition, lines, occluder, check, model, points, node, door, sofa};
}

// Every geometry and state kind but the asset-bundle ones, in the form a save writes them.
XRSpace MakeSpace() {
  XRSpace space("Home");
  // Space, cell, primal half, layer and layered half get x 0 to 4, so a transform attached to the
  // wrong level changes the JSON.
  space.transform = Placed(0);
  space.playerPosition = Vector3(1, 0, 1);
  space.scaleFactor = 1;
  space.apPosition = Vector3(0, 2, 0);
  auto cell = std::make_shared<CellSpace>();
  cell->name = "Room";
  cell->transform = Placed(1);
  cell->groups = {MakeGroup()};
  space.primal = std::make_shared<PrimalSpace>();
  space.primal->name = "PrimalSpace";
  space.primal->transform = Placed(2);
  space.primal->cellSpaces = {cell};
  auto layer = std::make_shared<SpaceLayer>();
  layer->name = "Layer0";
  layer->transform = Placed(3);
  layer->states = MakeStates();
  space.multi = std::make_shared<MultiLayeredSpace>();
  space.multi->name = "MultiLayeredSpace";
  space.multi->active = true;
  space.multi->transform = Placed(4);
  space.multi->spaceLayers = {layer};
  return space;
}

// What a save of MakeSpace writes: the records as read back.
std::string Expected(const XRSpace& space) { return SceneFile::ToJson(*SceneFile::FromJson(SceneFile::ToJson(space))); }

// Adds a filled source folder, a new parent for each context and a counter of finished loads to
// SpaceTest.
class UtilIOTest : public Testing::SpaceTest {
 protected:
  void SetUp() override {
    SpaceTest::SetUp();
    source = Dir("Source");
    // The folder follows the use in MakeSpace: the quad's picture lies in texture, the object's
    // mesh in model, and the sources of ResourceData with a true flag in res.
    WriteFile(source / "texture/wall.png", Engine::PngBytes(2, 2, Color(1, 0, 0, 1)));
    WriteFile(source / "model/box.obj", "o Box\nv 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n");
    WriteFile(source / "res/photo.png", Engine::PngBytes(1, 1, Color(0, 1, 0, 1)));
    WriteFile(source / "res/chair.obj", "o Chair\nv 1 0 0\nv 3 0 0\nv 2 1 0\nf 1 2 3\n");
    WriteFile(source / "res/points.csv", "A,1,2,3\nB,4,5,6\n");
  }

  std::shared_ptr<LoadContext> Context(const std::filesystem::path& dir, std::string file,
                                       std::optional<std::string> key = std::nullopt) {
    // Replaces the parent of an earlier context, so child 0 comes from this context's load.
    // LoadContext gets a bare pointer, which is why the fixture keeps the owning reference.
    parent = Engine::GameObject::Create("Parent");
    return std::make_shared<LoadContext>(dir.string(), "", std::move(file), parent.get(), LoadType::VR, std::move(key),
                                         nullptr, nullptr, [this](LoadContext&) { ++loads; });
  }
  // Saves the space built under `parent` into dir.
  std::optional<std::string> Save(const std::filesystem::path& dir, std::optional<std::string> key = std::nullopt) {
    // Child 0 exists only once a load has succeeded, so assert the load before calling this. The
    // key decides whether XRSpace.json or XRSpace.pls is written.
    SaveContext context(dir.string(), parent->transform()->GetChild(0)->gameObject(), std::move(key), nullptr);
    return UtilIO::Save(context, "XRSpace");
  }

  std::filesystem::path source;
  Engine::Ref<Engine::GameObject> parent;
  int loads = 0;
};

TEST_F(UtilIOTest, APlainSpaceRoundTripsThroughItsFolderAndCopiesItsResourcesOnce) {
  const XRSpace space = MakeSpace();
  WriteFile(source / "XRSpace.json", SceneFile::ToJson(space));
  ASSERT_TRUE(UtilIO::Load(Context(source, "XRSpace.json")));
  engine.Frames(1);
  // Exactly one: a callback raised twice would fail here as well as one never raised.
  EXPECT_EQ(loads, 1);

  const std::filesystem::path target = Dir("Target");
  ASSERT_EQ(Save(target), target.string() + "/XRSpace.json");
  EXPECT_EQ(ReadFile(target / "XRSpace.json"), Expected(space));
  for (const char* file : {"res/photo.png", "res/chair.obj", "res/points.csv"}) {
    SCOPED_TRACE(file);
    EXPECT_EQ(ReadFile(target / file), ReadFile(source / file));
    // A second save finds the file in place and leaves it.
    WriteFile(target / file, "kept");
  }
  // Nothing is reloaded in between, so this also shows that a save leaves the built objects fit to
  // be saved again with identical text.
  ASSERT_TRUE(Save(target));
  EXPECT_EQ(ReadFile(target / "XRSpace.json"), Expected(space));
  EXPECT_EQ(ReadFile(target / "res/photo.png"), "kept");
  EXPECT_EQ(ReadFile(target / "res/chair.obj"), "kept");
}

TEST_F(UtilIOTest, AnEncryptedSpaceRoundTripsWithItsKey) {
  const XRSpace space = MakeSpace();
  // Encrypted without UtilIO::Save, so the load is not merely checked against its own counterpart.
  WriteFile(source / "XRSpace.pls", UtilEncryption::EncryptPython(SceneFile::ToJson(space), kSceneKey));
  ASSERT_TRUE(UtilIO::Load(Context(source, "XRSpace.pls", std::string(kSceneKey))));
  const std::filesystem::path target = Dir("Target");
  ASSERT_EQ(Save(target, std::string(kSceneKey)), target.string() + "/XRSpace.pls");
  const std::string saved = ReadFile(target / "XRSpace.pls");
  // With a key the stored text must not pass as a plain scene, yet decrypting it must give the
  // same JSON that a plain save writes.
  EXPECT_FALSE(UtilIO::IsReadableScene(saved));
  EXPECT_EQ(*UtilEncryption::DecryptPython(saved, kSceneKey), Expected(space));

  Engine::LogCapture log;
  // The extension plays no part in this refusal: Load goes by the key in the context, and here
  // there is none.
  EXPECT_FALSE(UtilIO::Load(Context(target, "XRSpace.pls")));
  EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "warning to load: wrong form"));
}

// A source read from a scene file is a name under the space's "res" folder: one that points
// anywhere else is written by its name and nothing is copied.
TEST_F(UtilIOTest, ASceneFileCannotMakeASaveCopyAFileFromOutsideItsFolder) {
  const std::filesystem::path outside = folder.path() / "secret.png";
  WriteFile(outside, "secret");
  XRSpace space("Home");
  auto layer = std::make_shared<SpaceLayer>();
  // One absolute path and one that climbs with .. cover two ways of naming a file elsewhere.
  for (const std::string& path : {outside.string(), std::string("../../secret.png")}) {
    auto image = Named<Image>("Photo", 0);
    image->data = std::make_shared<ResourceData>(true, path);
    layer->states.push_back(image);
  }
  space.multi = std::make_shared<MultiLayeredSpace>();
  space.multi->spaceLayers = {layer};
  WriteFile(source / "XRSpace.json", SceneFile::ToJson(space));
  ASSERT_TRUE(UtilIO::Load(Context(source, "XRSpace.json")));
  const std::filesystem::path target = Dir("Target");
  // Such a source does not fail the save; the scene file is still written, and both states are
  // found in it below.
  ASSERT_TRUE(Save(target));
  EXPECT_FALSE(std::filesystem::exists(target / "res/secret.png"));
  const XRSpace saved = *SceneFile::FromJson(ReadFile(target / "XRSpace.json"));
  EXPECT_EQ(saved.multi->spaceLayers[0]->states.size(), 2u);
}

TEST_F(UtilIOTest, AnEditorSetFullLocalPathIsCopiedIntoTheSpace) {
  const std::filesystem::path picked = folder.path() / "Gallery/pick.png";
  WriteFile(picked, Engine::PngBytes(1, 1, Color(1, 1, 1, 1)));
  // An empty layered half to add the picture to.
  XRSpace space("Home");
  space.multi = std::make_shared<MultiLayeredSpace>();
  space.multi->spaceLayers = {std::make_shared<SpaceLayer>()};
  WriteFile(source / "XRSpace.json", SceneFile::ToJson(space));
  ASSERT_TRUE(UtilIO::Load(Context(source, "XRSpace.json")));
  auto* root = parent->transform()->GetChild(0)->gameObject()->GetComponent<XRSpaceStructure>();
  Engine::GameObject* photo = Engine::GameObject::Create("Photo");
  // The type and the data component are set by hand, since this object was not built from a
  // record; the save must still write it as an Image.
  photo->AddComponent<StateStructure>()->type = StateType::Image;
  // A full path set on the live object is copied, in contrast to one that came from a scene file
  // in the test above.
  photo->AddComponent<ImageStructure>()->data = std::make_shared<ResourceData>(true, picked.string());
  root->AddState(0, photo);

  const std::filesystem::path target = Dir("Target");
  ASSERT_TRUE(Save(target));
  EXPECT_EQ(ReadFile(target / "res/pick.png"), ReadFile(picked));
  const XRSpace saved = *SceneFile::FromJson(ReadFile(target / "XRSpace.json"));
  // at(0) throws if the state was lost, and the cast gives null if it was saved as another kind.
  const auto image = std::dynamic_pointer_cast<Image>(saved.multi->spaceLayers[0]->states.at(0));
  ASSERT_NE(image, nullptr);
  // Just the file name is stored, so the saved space no longer refers to the Gallery folder.
  EXPECT_EQ(image->data->source, "pick.png");
}

TEST_F(UtilIOTest, RefusedLoadsAndSavesLogAndBuildNothing) {
  // An empty text means that no file is written for the case. The last warning is only the start
  // of the message, because Load appends the status to it.
  struct Case {
    const char* name;
    std::string dir, file, text, warning;
  } cases[] = {
      {"no file name", source.string(), "", "", "fail to load: wrong path"},
      {"missing file", source.string(), "Missing.json", "", "fail to load: empty json"},
      {"29 characters", source.string(), "Short.json", "{\"sdk\":\"ZARARezaz\",\"a\":\"123\"}", "warning to load: wrong form"},
      {"not a space", source.string(), "Bad.json", "{\"sdk\":\"ZARARezaz\",\"version\":[1,2,3]}", "fail to load"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.text.empty()) WriteFile(source / c.file, c.text);
    Engine::LogCapture log;
    // Each context brings a new parent, so the child count below speaks for this case alone.
    auto context = Context(c.dir, c.file);
    EXPECT_FALSE(UtilIO::Load(context));
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, c.warning));
    EXPECT_EQ(parent->transform()->childCount(), 0);
  }
  Engine::LogCapture log;
  // With an empty dir and no object, Save stops at its first check, before it touches the disk.
  SaveContext nothing("", nullptr, std::nullopt, nullptr);
  EXPECT_FALSE(UtilIO::Save(nothing, "XRSpace"));
  EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "fail to save the IndoorSpace"));
}

}  // namespace
}  // namespace ZARARezaz
