/*
 * Runs the importer against small OBJ and glTF models written to a temporary folder, and checks
 * the objects, assets, log and callbacks that come out. The fixture writes the model files anew
 * for each test and offers helpers to import them and to look up a node's mesh or material. The
 * synchronous tests read the returned result directly. The worker tests must pump engine frames
 * through RunUntil, as callbacks arrive only when the main-thread queue is run.
 */
#include "engine/assets/ModelImporter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Objects.h"
#include "engine/core/TestEngine.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/store/TestTempFolder.h"

namespace Engine {
namespace {

// Two objects, the first named after the second in name order, each with its own material; the
// cube has 8 corners shared by its 12 triangles.
constexpr const char* kObj =
    "mtllib parts.mtl\n"
    "o Zeta\nusemtl Red\n"
    "v 1 0 0\nv 2 0 0\nv 2 1 0\nv 1 1 0\nv 1 0 1\nv 2 0 1\nv 2 1 1\nv 1 1 1\n"
    "f 1 2 3 4\nf 5 8 7 6\nf 1 5 6 2\nf 2 6 7 3\nf 3 7 8 4\nf 5 1 4 8\n"
    "o Alpha\nusemtl Blue\n"
    "v 0 0 0\nv 0 0 1\nv 0 1 1\nv 0 1 0\n"
    "f 9 10 11\nf 9 11 12\n";

// Only Blue has an opacity and a texture, so the tests can tell a material that has them from one
// that has not.
constexpr const char* kMtl =
    "newmtl Red\nKd 1 0 0\n"
    "newmtl Blue\nKd 0 0 1\nd 0.5\nmap_Kd skin.png\n";

// Two root nodes after each other, the first with a child that names the same mesh; one triangle
// in a buffer held in the file itself; a green material.
constexpr const char* kGltf = R"({
  "asset": {"version": "2.0"},
  "scene": 0,
  "scenes": [{"nodes": [0, 1]}],
  "nodes": [
    {"name": "Zed", "mesh": 0, "translation": [1, 2, 3], "children": [2]},
    {"name": "Alpha"},
    {"name": "Child", "mesh": 0}
  ],
  "meshes": [{"name": "Tri", "primitives": [{"attributes": {"POSITION": 0}, "indices": 1, "material": 0}]}],
  "materials": [{"name": "Green", "pbrMetallicRoughness": {"baseColorFactor": [0, 1, 0, 1]}}],
  "buffers": [{"byteLength": 44,
    "uri": "data:application/octet-stream;base64,AAAAAAAAAAAAAAAAAACAPwAAAAAAAAAAAAAAAAAAgD8AAAAAAAABAAIAAAA="}],
  "bufferViews": [{"buffer": 0, "byteOffset": 0, "byteLength": 36}, {"buffer": 0, "byteOffset": 36, "byteLength": 6}],
  "accessors": [
    {"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3", "min": [0, 0, 0], "max": [1, 1, 0]},
    {"bufferView": 1, "componentType": 5123, "count": 3, "type": "SCALAR"}
  ]
})";

class ModelImporterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Console output is a global switch, which TearDown turns back on.
    Debug::SetConsoleEnabled(false);
    TestTempFolder::Write(folder_.path() / "parts.obj", kObj);
    TestTempFolder::Write(folder_.path() / "parts.mtl", kMtl);
    TestTempFolder::Write(folder_.path() / "scene.gltf", kGltf);
    // The height of 3 differs from the width and from the 2 by 2 texture Decode starts with, so a
    // size check shows that the PNG was really loaded.
    Texture2D skin(2, 3);
    skin.SetPixel(0, 0, Color::red());
    const std::vector<std::uint8_t> png = skin.EncodeToPNG();
    TestTempFolder::Write(folder_.path() / "skin.png", std::string(png.begin(), png.end()));
  }
  void TearDown() override { Debug::SetConsoleEnabled(true); }

  std::string File(const char* name) const { return (folder_.path() / name).string(); }

  static ModelImportOptions FileOrder() {
    ModelImportOptions options = ModelImporter::DefaultOptions();
    options.sortChildrenByName = false;
    return options;
  }

  Result<ModelImportResult> ImportParts(const ModelImportOptions& options, GameObject* parent = nullptr) const {
    return ModelImporter::ImportFile(File("parts.obj"), parent, nullptr, options);
  }

  static std::vector<std::string> ChildNames(const Transform* t) {
    std::vector<std::string> names;
    for (const Transform* child : t->children()) names.push_back(child->gameObject()->name());
    return names;
  }

  // For nodes with geometry only: a node without it has no MeshFilter or MeshRenderer, and null
  // would be dereferenced.
  static const Mesh& MeshOf(const Transform* t) { return *t->gameObject()->GetComponent<MeshFilter>()->sharedMesh(); }
  static const Material& MaterialOf(const Transform* t) {
    return *t->gameObject()->GetComponent<MeshRenderer>()->sharedMaterial();
  }

  // Frames until the worker's callbacks have come; the clock only guards against a hang.
  template <class Pred>
  bool RunUntil(Pred&& condition) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!condition() && std::chrono::steady_clock::now() < giveUp) {
      engine_.Frames(1);
      // With nothing queued, the worker is given the processor instead of frames spinning ahead of
      // it.
      if (MainThread::PendingCount() == 0) std::this_thread::yield();
    }
    return condition();
  }

  TestEngine engine_;
  TestTempFolder folder_;
};

// The cube spans x from 1 to 2 in the file; mirrored, it spans -2 to -1, which gives the expected
// centre x of -1.5. Both orders must give each node the same geometry and material, since sorting
// moves only the objects.
TEST_F(ModelImporterTest, ObjBuildsNodesInFileOrOrderByNameWithMeshesAndMaterials) {
  struct Case {
    bool sortByName;
    std::vector<std::string> order;
  };
  const Case cases[] = {{false, {"Zeta", "Alpha"}}, {true, {"Alpha", "Zeta"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sortByName);
    GameObject* parent = GameObject::Create("Loader");
    ModelImportOptions options = FileOrder();
    options.sortChildrenByName = c.sortByName;
    Result<ModelImportResult> model = ImportParts(options, parent);
    ASSERT_TRUE(model.ok()) << model.status().ToString();
    GameObject* root = model->rootGameObject();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "parts");
    EXPECT_EQ(root->transform()->parent(), parent->transform());
    EXPECT_EQ(ChildNames(root->transform()), c.order);

    const Transform* zeta = root->transform()->Find("Zeta");
    const Transform* alpha = root->transform()->Find("Alpha");
    ASSERT_TRUE(zeta && alpha);
    EXPECT_EQ(MeshOf(zeta).vertexCount(), 8);
    // Six quads make 12 triangles of 3 indices, 36 in all, while the corners stay shared at 8
    // vertices.
    EXPECT_EQ(MeshOf(zeta).GetTriangles(0).size(), 36u);
    EXPECT_EQ(MeshOf(alpha).vertexCount(), 4);
    // Mirrored on X into the engine's space.
    EXPECT_EQ(MeshOf(zeta).bounds().center, Vector3(-1.5f, 0.5f, 0.5f));
    EXPECT_EQ(MaterialOf(zeta).name(), "Red");
    EXPECT_EQ(MaterialOf(zeta).color(), Color(1, 0, 0, 1));
    EXPECT_EQ(MaterialOf(alpha).color(), Color(0, 0, 1, 0.5f));
    std::shared_ptr<Texture> skin = MaterialOf(alpha).mainTexture();
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->width(), 2);
    EXPECT_EQ(skin->height(), 3);
    EXPECT_EQ(MaterialOf(zeta).mainTexture(), nullptr);
    EXPECT_EQ(model->meshes().size(), 2u);
    EXPECT_EQ(model->textures().size(), 1u);
    // Takes the model below it along, so the next case begins without it.
    DestroyImmediate(parent);
  }
}

// Two scene roots need a node above them, which becomes the model's root, so Zed and Alpha are its
// children. Mesh 0 is named by Zed and by Child and must be built once, and Alpha, with no mesh,
// must get no MeshFilter.
TEST_F(ModelImporterTest, GltfKeepsTheNodeTreePlacementAndSharedMesh) {
  Result<ModelImportResult> model = ModelImporter::ImportFile(File("scene.gltf"), nullptr, nullptr, FileOrder());
  ASSERT_TRUE(model.ok()) << model.status().ToString();
  const Transform* root = model->rootGameObject()->transform();
  EXPECT_EQ(root->parent(), nullptr);
  EXPECT_EQ(ChildNames(root), (std::vector<std::string>{"Zed", "Alpha"}));
  const Transform* zed = root->Find("Zed");
  // Translation [1, 2, 3] with X mirrored.
  EXPECT_EQ(zed->localPosition(), Vector3(-1, 2, 3));
  EXPECT_EQ(ChildNames(zed), std::vector<std::string>{"Child"});
  EXPECT_EQ(MeshOf(zed).vertexCount(), 3);
  // Compares addresses: it must be the same Mesh object, not an equal copy.
  EXPECT_EQ(&MeshOf(zed), &MeshOf(zed->GetChild(0)));
  EXPECT_EQ(MaterialOf(zed).color(), Color(0, 1, 0, 1));
  EXPECT_EQ(root->Find("Alpha")->gameObject()->GetComponent<MeshFilter>(), nullptr);
  EXPECT_EQ(model->meshes().size(), 1u);
}

// Each failure happens while reading, before Build runs, so the parent must stay without children.
// The callback comes once, with the message that the returned status carries.
TEST_F(ModelImporterTest, ABrokenOrMissingFileIsAnErrorAndBuildsNothing) {
  std::string gltf = kGltf;
  TestTempFolder::Write(folder_.path() / "cut.gltf", gltf.substr(0, gltf.size() / 2));
  TestTempFolder::Write(folder_.path() / "noise.xyz", "not a model at all\n");
  struct Case {
    const char* file;
    StatusCode code;
  };
  const Case cases[] = {
      {"missing.obj", StatusCode::NotFound}, {"cut.gltf", StatusCode::Malformed}, {"noise.xyz", StatusCode::Malformed}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    GameObject* parent = GameObject::Create("Loader");
    std::vector<Status> errors;
    Result<ModelImportResult> model = ModelImporter::ImportFile(
        File(c.file), parent, [&](const Status& s) { errors.push_back(s); }, FileOrder());
    ASSERT_FALSE(model.ok());
    EXPECT_EQ(model.status().code(), c.code);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].message(), model.status().message());
    EXPECT_EQ(parent->transform()->childCount(), 0);
    DestroyImmediate(parent);
  }
}

// The material names ../skin.png, one level above the model's folder. The import must still
// succeed, only without the texture. The warning looked for is the one about a skipped name, not
// the one ApplyTextures logs for a texture that could not be read.
TEST_F(ModelImporterTest, ATextureNamedOutsideTheModelsFolderIsNotRead) {
  TestTempFolder::Write(folder_.path() / "out.obj", "mtllib out.mtl\nusemtl M\nv 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n");
  TestTempFolder::Write(folder_.path() / "out.mtl", "newmtl M\nKd 1 1 1\nmap_Kd ../skin.png\n");
  LogCapture log;
  Result<ModelImportResult> model = ModelImporter::ImportFile(File("out.obj"), nullptr, nullptr, FileOrder());
  ASSERT_TRUE(model.ok());
  EXPECT_TRUE(model->textures().empty());
  EXPECT_TRUE(log.Contains(LogType::Warning, "skipped a file the model names"));
}

// The import result is still held when the root is destroyed. Without the releaser it keeps the
// assets alive; with it, the lists that result and releaser share are emptied, so the weak
// pointers expire.
TEST_F(ModelImporterTest, TheReleaserLetsTheAssetsGoWithTheModel) {
  for (bool release : {false, true}) {
    SCOPED_TRACE(release);
    ModelImportOptions options = FileOrder();
    options.attachAssetReleaser = release;
    Result<ModelImportResult> model = ImportParts(options);
    ASSERT_TRUE(model.ok());
    // Weak, so that the test itself keeps nothing alive.
    std::weak_ptr<Mesh> mesh = model->meshes()[0];
    std::weak_ptr<Texture2D> texture = model->textures()[0];
    DestroyImmediate(model->rootGameObject());
    EXPECT_EQ(mesh.expired(), release);
    EXPECT_EQ(texture.expired(), release);
    EXPECT_EQ(model->meshes().empty(), release);
  }
}

TEST_F(ModelImporterTest, TheFileStreamStaysOpenUnlessClosedAtTheEnd) {
  for (bool close : {false, true}) {
    SCOPED_TRACE(close);
    ModelImportOptions options = FileOrder();
    options.closeStreamAtEnd = close;
    Result<ModelImportResult> model = ImportParts(options);
    ASSERT_TRUE(model.ok());
    if (close) {
      EXPECT_EQ(model->stream(), nullptr);
      continue;
    }
    ASSERT_NE(model->stream(), nullptr);
    std::string line;
    // The first line is expected, so the stream must stand at the top of the file although the
    // import has read it.
    std::getline(*model->stream(), line);
    EXPECT_EQ(line, "mtllib parts.mtl");
    model->CloseStream();
    EXPECT_EQ(model->stream(), nullptr);
  }
}

// Load must come before materials, and the texture must be missing at the first and present at the
// second, since ApplyTextures runs in a later posted step than Build.
TEST_F(ModelImporterTest, TheWorkerFormCallsBackOnTheMainThreadTreeFirstThenTextures) {
  GameObject* parent = GameObject::Create("Loader");
  std::vector<std::string> calls;
  std::vector<float> shares;
  bool allOnMain = true;
  std::shared_ptr<Texture> textureAtLoad, textureAtEnd;
  // Alpha carries the Blue material, the one with a texture.
  const auto skinOf = [](ModelImportResult& r) {
    return MaterialOf(r.rootGameObject()->transform()->Find("Alpha")).mainTexture();
  };
  ModelImportCallbacks callbacks;
  callbacks.onProgress = [&](ModelImportResult&, float share) {
    allOnMain = allOnMain && MainThread::IsMainThread();
    shares.push_back(share);
  };
  callbacks.onLoad = [&](ModelImportResult& r) {
    allOnMain = allOnMain && MainThread::IsMainThread();
    calls.push_back("load");
    EXPECT_EQ(r.rootGameObject()->transform()->parent(), parent->transform());
    EXPECT_EQ(ChildNames(r.rootGameObject()->transform()), (std::vector<std::string>{"Zeta", "Alpha"}));
    textureAtLoad = skinOf(r);
  };
  callbacks.onMaterialsLoad = [&](ModelImportResult& r) {
    allOnMain = allOnMain && MainThread::IsMainThread();
    calls.push_back("materials");
    textureAtEnd = skinOf(r);
  };
  callbacks.onError = [&](const Status& s) { calls.push_back("error " + s.ToString()); };
  ModelImporter::ImportFileAsync(File("parts.obj"), parent, callbacks, FileOrder());
  // Ends on materials or on an error, so that a failed import shows in the comparison below
  // instead of waiting for the timeout.
  ASSERT_TRUE(RunUntil([&] { return !calls.empty() && calls.back() != "load"; }));
  EXPECT_EQ(calls, (std::vector<std::string>{"load", "materials"}));
  EXPECT_TRUE(allOnMain);
  EXPECT_EQ(textureAtLoad, nullptr);
  ASSERT_NE(textureAtEnd, nullptr);
  EXPECT_EQ(textureAtEnd->height(), 3);
  ASSERT_FALSE(shares.empty());
  EXPECT_TRUE(std::is_sorted(shares.begin(), shares.end()));
  // The texture step reports the closing 1.0 itself, past the 0.01 spacing that PostProgress
  // keeps.
  EXPECT_EQ(shares.back(), 1.0f);
}

// The missing file fails in the worker's read; the gone parent is noticed only in the posted build
// step. Both must end in a single onError on the main thread, with no load callback and no model
// in the scene.
TEST_F(ModelImporterTest, TheWorkerFormReportsAMissingFileOrAGoneParentAsAnError) {
  struct Case {
    const char* file;
    bool destroyParent;
    StatusCode code;
  };
  const Case cases[] = {{"missing.obj", false, StatusCode::NotFound}, {"parts.obj", true, StatusCode::Cancelled}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    GameObject* parent = GameObject::Create("Loader");
    std::vector<Status> errors;
    bool loaded = false, onMain = false;
    ModelImportCallbacks callbacks;
    callbacks.onLoad = [&](ModelImportResult&) { loaded = true; };
    callbacks.onMaterialsLoad = [&](ModelImportResult&) { loaded = true; };
    callbacks.onError = [&](const Status& s) {
      onMain = MainThread::IsMainThread();
      errors.push_back(s);
    };
    ModelImporter::ImportFileAsync(File(c.file), parent, callbacks, FileOrder());
    // No frame has run since the import was started, so its build step cannot have come before
    // this.
    if (c.destroyParent) DestroyImmediate(parent);
    ASSERT_TRUE(RunUntil([&] { return !errors.empty(); }));
    // Extra frames let a stray step, such as the texture step of the cancelled import, show
    // itself.
    engine_.Frames(2);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].code(), c.code);
    EXPECT_TRUE(onMain);
    EXPECT_FALSE(loaded);
    EXPECT_EQ(GameObject::Find("parts"), nullptr);
    if (!c.destroyParent) DestroyImmediate(parent);
  }
}

// Steps posted before the reset stay in the queue; the frames run them, and each returns at the
// stopped flag. Hence the queue must end empty with no callback made.
TEST_F(ModelImporterTest, AnEngineResetStopsAWorkerImportWithoutCallbacks) {
  int calls = 0;
  ModelImportCallbacks callbacks;
  callbacks.onLoad = [&](ModelImportResult&) { ++calls; };
  callbacks.onMaterialsLoad = [&](ModelImportResult&) { ++calls; };
  callbacks.onProgress = [&](ModelImportResult&, float) { ++calls; };
  callbacks.onError = [&](const Status&) { ++calls; };
  ModelImporter::ImportFileAsync(File("parts.obj"), nullptr, callbacks, FileOrder());
  ResetForTests();  // joins the worker: whatever it posted is in the queue now
  engine_.Frames(2);
  EXPECT_EQ(MainThread::PendingCount(), 0u);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(GameObject::Find("parts"), nullptr);
}

}  // namespace
}  // namespace Engine
