/*
 * Writes small OBJ, MTL and image files into a temporary folder, reads them with OBJLoader2 and
 * inspects the resulting scene tree, meshes and materials. The expected values pin down the
 * reader's conventions: mirrored X, reversed corners in the plain variant, ordering by first use,
 * and what is skipped as opposed to what fails the read. Many tests share the unit square kSquare,
 * whose four positions are file indices 1 to 4.
 */
#include "plimora/space/OBJLoader2.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/TestEngine.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/store/TestTempFolder.h"
#include "plimora/space/SpaceShaders.h"

namespace ZARARezaz {
namespace {

using Engine::Vector3;
using Triangle = std::array<Vector3, 3>;
using Bytes = std::vector<std::uint8_t>;

class OBJLoader2Test : public ::testing::Test {
 protected:
  // The name may contain folders, which are made first, so tests can lay out a model folder with
  // files beside or outside it.
  std::filesystem::path Write(const std::string& name, const std::string& text) {
    const std::filesystem::path file = folder.path() / name;
    std::filesystem::create_directories(file.parent_path());
    Engine::TestTempFolder::Write(file, text);
    return file;
  }

  // The file is called Model.obj, which makes the root's name "Model". A failure is recorded and
  // gives null, so a test that goes on to use the root should assert on it first.
  Engine::GameObject* Load(const std::string& text) {
    Engine::Result<Engine::GameObject*> root = reader.LoadOBJFile(Write("Model.obj", text));
    EXPECT_TRUE(root) << root.status().ToString();
    return root ? *root : nullptr;
  }

  static Engine::Mesh& MeshOf(Engine::GameObject* root, int child) {
    return *root->transform()->GetChild(child)->gameObject()->GetComponent<Engine::MeshFilter>()->sharedMesh();
  }

  // Gives corner positions in place of vertex indices, so the comparisons check winding and shape
  // without depending on how vertices are numbered.
  static std::vector<Triangle> Triangles(const Engine::Mesh& mesh, int subMesh) {
    std::vector<Triangle> out;
    const std::vector<int> list = mesh.GetTriangles(subMesh);
    for (std::size_t i = 0; i + 2 < list.size(); i += 3)
      out.push_back({mesh.vertices()[list[i]], mesh.vertices()[list[i + 1]], mesh.vertices()[list[i + 2]]});
    return out;
  }

  // Names come in the renderer's slot order, which matches the order of the sub-meshes.
  static std::vector<std::string> MaterialNames(Engine::GameObject* root, int child) {
    std::vector<std::string> names;
    for (const auto& m : root->transform()->GetChild(child)->gameObject()->GetComponent<Engine::Renderer>()->sharedMaterials())
      names.push_back(m->name());
    return names;
  }

  // Declared first, so the engine is set up before the other members and torn down after them.
  Engine::TestEngine engine;
  Engine::TestTempFolder folder;
  OBJLoader2 reader;
};

constexpr const char* kSquare = "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\n";

TEST_F(OBJLoader2Test, FileWithoutObjectsBuildsOneDefaultChildWithMeshRendererAndCollider) {
  Engine::GameObject* root = Load(std::string(kSquare) + "usemtl Wood\nf 1 2 3 4\n");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->name(), "Model");
  EXPECT_EQ(root->GetComponent<Engine::MeshFilter>(), nullptr);
  ASSERT_EQ(root->transform()->childCount(), 1);
  Engine::GameObject* child = root->transform()->GetChild(0)->gameObject();
  EXPECT_EQ(child->name(), "default");
  EXPECT_NE(child->GetComponent<Engine::MeshCollider>(), nullptr);
  const Engine::Mesh& mesh = MeshOf(root, 0);
  EXPECT_EQ(mesh.name(), "default");
  // Two triangles have six corners, but the quad's two shared corners are stored once, leaving 4
  // vertices.
  EXPECT_EQ(mesh.vertexCount(), 4);
  // X is mirrored, and the corners taken from the last: a quad 1 2 3 4 gives (4 3 2) and (2 1 4).
  const std::vector<Triangle> expected = {{Vector3(0, 1, 0), Vector3(-1, 1, 0), Vector3(-1, 0, 0)},
                                          {Vector3(-1, 0, 0), Vector3(0, 0, 0), Vector3(0, 1, 0)}};
  EXPECT_EQ(Triangles(mesh, 0), expected);
  const auto& material = *child->GetComponent<Engine::Renderer>()->sharedMaterial();
  EXPECT_EQ(material.name(), "Wood");
  // There is no mtllib here, so the material is made from its usemtl name alone, white and with
  // the boundary shader.
  EXPECT_EQ(material.shader()->name(), SpaceShaders::CELL_SPACE_BOUNDARY);
  EXPECT_EQ(material.color(), Engine::Color::white());
}

TEST_F(OBJLoader2Test, ObjectsAndSubMeshesFollowFirstUseAndUnnamedTrianglesAreLost) {
  Engine::GameObject* root = Load(std::string(kSquare) +
                                  "f 1 2 3\n"                 // before any usemtl: no material, never built
                                  "usemtl Early\nf 1 2 3\n"   // "default", which the file's "g"s leave out
                                  "g A\nf 1 2 3\nusemtl Red\nf 1 3 4\n"
                                  "g B\nusemtl Blue\nf 1 2 3\nusemtl Red\nf 2 3 4\nf 1 2 4 3 2\n"
                                  "g A\nusemtl Blue\nf 2 3 4\n");
  ASSERT_NE(root, nullptr);
  ASSERT_EQ(root->transform()->childCount(), 2);
  // "Early" stays in force across "g A", so A's first face uses it. The Early face written before
  // any "g" belongs to "default" and must not turn up here, hence a single triangle of 3 indices.
  EXPECT_EQ(MeshOf(root, 0).GetTriangles(0).size(), 3u);
  // Blue reaches A only through the second "g A", which continues the first A and makes no third
  // child.
  EXPECT_EQ(MaterialNames(root, 0), (std::vector<std::string>{"Early", "Red", "Blue"}));
  // Red was used before Blue in the file, so it comes first in B too.
  EXPECT_EQ(MaterialNames(root, 1), (std::vector<std::string>{"Red", "Blue"}));
  EXPECT_EQ(MeshOf(root, 1).subMeshCount(), 2);
  EXPECT_EQ(MeshOf(root, 1).GetTriangles(0).size(), 3u);  // the five-corner face gave nothing
  EXPECT_EQ(MeshOf(root, 1).GetTriangles(1).size(), 3u);

  Engine::GameObject* bare = Load(std::string(kSquare) + "g Left\nf 1 2 3\ng Right\nf 1 3 4\n");
  ASSERT_EQ(bare->transform()->childCount(), 2);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(MeshOf(bare, i).vertexCount(), 0);  // no usemtl: nothing built
}

TEST_F(OBJLoader2Test, CornersAreSharedWithinAnObjectAndCopiedAcrossObjects) {
  Engine::GameObject* root = Load(std::string(kSquare) + "usemtl M\ng A\nf 1 2 3\nf 1 3 4\ng B\nf 1 2 3\n");
  // A's faces 1 2 3 and 1 3 4 share corners 1 and 3, so 6 corners become 4 vertices. B uses
  // corners A already has, yet gets 3 vertices of its own.
  EXPECT_EQ(MeshOf(root, 0).vertexCount(), 4);
  EXPECT_EQ(MeshOf(root, 1).vertexCount(), 3);
  EXPECT_EQ(MeshOf(root, 1).vertices()[0], MeshOf(root, 0).vertices()[0]);
}

TEST_F(OBJLoader2Test, StatementFormsGiveTheirValues) {
  Engine::GameObject* root = Load(
      "# comment\n"
      "   # an indented comment is no comment but matches no keyword\n"
      "v\t9 9 9\n"                          // a tab separates nothing: keyword "v\t9"
      "v  1  2 3\r\n"                        // two spaces are one
      "v 1 2 3 4\rv -2 0 5\n"                // four numbers: not mirrored, z dropped; a lone CR ends a line
      "vt 0.25 0.5\nvt nan 1\nvt 0.5 0.75 1\n"
      "vn 0 0 1\n"
      "usemtl M\nf 1/1 2/2 3/3\nf 1//1 2//1 3//1\n");
  ASSERT_NE(root, nullptr);
  const Engine::Mesh& mesh = MeshOf(root, 0);
  // The tabbed line adds no position, so index 1 is (-1, 2, 3), index 2 the unmirrored (1, 2, 0)
  // and index 3 (2, 0, 5). Reversing the corners puts index 3 first. Both faces name the same
  // positions and so give equal triangles.
  const std::vector<Triangle> expected = {{Vector3(2, 0, 5), Vector3(1, 2, 0), Vector3(-1, 2, 3)},
                                          {Vector3(2, 0, 5), Vector3(1, 2, 0), Vector3(-1, 2, 3)}};
  EXPECT_EQ(Triangles(mesh, 0), expected);
  // The faces share positions but differ in texture and normal indices, and a vertex is shared
  // only when the whole corner matches, so there are 6. Vertices 0 to 2 are the first face from
  // its last corner: 3/3, 2/2, 1/1.
  ASSERT_EQ(mesh.uv().size(), 6u);
  EXPECT_EQ(mesh.uv()[0], Engine::Vector2(-0.5f, 0.75f));  // three numbers: u mirrored
  EXPECT_EQ(mesh.uv()[1], Engine::Vector2(0, 0));          // nan
  EXPECT_EQ(mesh.uv()[2], Engine::Vector2(0.25f, 0.5f));
  EXPECT_EQ(mesh.uv()[3], Engine::Vector2(0, 0));          // 1//1 gives no uv
  // A file normal was used, so the normals are the file's (zero where a corner has none).
  EXPECT_EQ(mesh.normals()[3], Vector3(0, 0, 1));
  // Vertex 0 comes from "3/3", which names no normal.
  EXPECT_EQ(mesh.normals()[0], Vector3::zero());
}

TEST_F(OBJLoader2Test, NormalsAreRecomputedWhenNoCornerUsesOne) {
  // The writer's p/t/n corners keep no normal index, so its files always get recomputed normals.
  Engine::GameObject* root = Load(std::string(kSquare) + "vn 1 0 0\nvt 0 0\nusemtl M\nf 1/1/1 2/1/1 3/1/1\n");
  const Engine::Mesh& mesh = MeshOf(root, 0);
  ASSERT_EQ(mesh.normals().size(), 3u);
  // The square lies in the plane z = 0, so a computed normal points along z, whereas the file's
  // points along x. Only the size is compared because the sign depends on the winding.
  EXPECT_NEAR(std::fabs(mesh.normals()[0].z), 1, 1e-6f);
}

TEST_F(OBJLoader2Test, IndexListVariantKeepsFileOrderAndCountsDroppedPolygons) {
  const std::string text = std::string(kSquare) + "usemtl M\nf 1 2 3\nf 4 3 2 1 2\nf 3 2 1\n";
  std::vector<int> indexList;
  Engine::Result<Engine::GameObject*> root = reader.LoadOBJFile(Write("Model.obj", text), indexList);
  ASSERT_TRUE(root) << root.status().ToString();
  // The first face adds 0, 1, 2. The five-corner face gives no triangle, but its one new corner,
  // 4, still adds 3. The last face brings nothing new.
  EXPECT_EQ(indexList, (std::vector<int>{0, 1, 2, 3}));
  Engine::GameObject* child = (*root)->transform()->GetChild(0)->gameObject();
  EXPECT_EQ(child->tag(), "face_mesh");
  // The second corner is file position 2, (1, 0, 0), with X mirrored: this variant keeps the
  // corner order but still mirrors.
  EXPECT_EQ(Triangles(MeshOf(*root, 0), 0)[0][1], Vector3(-1, 0, 0));  // corners in file order
  // The shortcut that reads only faces has to give the same list as a full load, or indices taken
  // from it would not fit the built mesh.
  EXPECT_EQ(*reader.LoadVertexIndexList(folder.path() / "Model.obj"), indexList);
  // A new corner is a new combination of indices: 7/1 and 7/2 count separately although both give
  // position 6, and the repeated 7/1 adds nothing.
  EXPECT_EQ(*OBJLoader2::LoadVertexIndexListFromText("f 7/1 7/2 7/1\nv 1 2 3\n"), (std::vector<int>{6, 6}));
}

// In this mode "g" has no effect: the children are split by material and named after it, so Red
// and Blue appear and Ignored does not.
TEST_F(OBJLoader2Test, SplitByMaterialMakesOneObjectPerMaterial) {
  reader.splitByMaterial = true;
  Engine::GameObject* root = Load(std::string(kSquare) + "g Ignored\nusemtl Red\nf 1 2 3\nusemtl Blue\nf 1 3 4\n");
  ASSERT_EQ(root->transform()->childCount(), 2);
  EXPECT_EQ(root->transform()->GetChild(0)->gameObject()->name(), "Red");
  EXPECT_EQ(MaterialNames(root, 1), (std::vector<std::string>{"Blue"}));
}

TEST_F(OBJLoader2Test, BadFilesFailWithTheirPlaceAndLeaveNoObjectBehind) {
  struct Case {
    std::string text;
    int line;
  };
  const Case cases[] = {{"v 1 x 3\n", 1},
                        {"v 1\n", 1},
                        {"v 1   2 3\n", 1},  // three spaces leave an empty component
                        {"vt 0\n", 1},
                        {std::string(kSquare) + "f 1 2 9\n", 5},
                        {"f 1 2 3\nv 0 0 0\n", 1},
                        {std::string(kSquare) + "f 1 2 -1\n", 5},
                        {std::string(kSquare) + "f 1 2/ 3\n", 5},
                        {std::string(kSquare) + "f 1 2 99999999999\n", 5}};
  // Every scene object has a transform, so an equal count after all the failures shows that none
  // left a partly built tree.
  const std::size_t before = Engine::FindObjectsOfType<Engine::Transform>(true).size();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Engine::Result<Engine::GameObject*> root = reader.LoadOBJFile(Write("Bad.obj", c.text));
    ASSERT_FALSE(root);
    ASSERT_TRUE(root.status().position());
    EXPECT_EQ(root.status().position()->line, c.line);
  }
  EXPECT_EQ(reader.LoadOBJFile(folder.path() / "Missing.obj").status().code(), Engine::StatusCode::NotFound);
  EXPECT_EQ(Engine::FindObjectsOfType<Engine::Transform>(true).size(), before);
}


// One pixel of four bytes behind an 18-byte header. Byte 16 is the bit depth, which a later test
// changes to make the map unreadable.
Bytes TinyTga() {
  Bytes b(18 + 4);
  b[12] = 1, b[14] = 1, b[16] = 32;
  b[18] = 10, b[19] = 20, b[20] = 30, b[21] = 40;  // b g r a
  return b;
}

std::string Png() {
  Engine::Texture2D t(2, 2);
  const std::vector<std::uint8_t> png = t.EncodeToPNG();
  // Built from a range because PNG data can contain zero bytes, which would cut short a string
  // made from a plain pointer.
  return std::string(png.begin(), png.end());
}

TEST_F(OBJLoader2Test, MaterialLibraryStatementsSetTheNamedProperties) {
  // The two maps sit in different places on purpose: wood.png is found through the
  // "%FileName%_Textures/" entry and bump.tga through the empty one, directly beside the MTL file.
  Write("model/Room_Textures/wood.png", Png());
  Write("model/bump.tga", std::string(reinterpret_cast<const char*>(TinyTga().data()), TinyTga().size()));
  const std::filesystem::path mtl = Write("model/Room.mtl",
                                          "# library\n"
                                          "newmtl Glass\nKd 0.5 0.25 1\nKs 0.1 0.2 0.3\nKa 1 1 1\nd 0.25\nNs 250\n"
                                          "illum 2\nTr 0.75\nmap_Kd wood.png\nmap_Bump bump.tga\n"
                                          "newmtl Solid\nd 1\n");
  Engine::Result<OBJLoader2::Materials> materials = reader.LoadMTLFile(mtl);
  ASSERT_TRUE(materials) << materials.status().ToString();
  ASSERT_EQ(materials->size(), 2u);
  const Engine::Material& glass = *(*materials)[0];
  EXPECT_EQ(glass.name(), "Glass");
  EXPECT_EQ(glass.shader()->name(), SpaceShaders::LEGACY_DIFFUSE);
  // Kd supplies the colour and d the alpha of 0.25. The later Tr 0.75 must not change it, and 1 -
  // 0.75 gives the same value.
  EXPECT_EQ(glass.GetColor("_Color"), Engine::Color(0.5f, 0.25f, 1, 0.25f));
  EXPECT_EQ(glass.GetColor("_SpecColor"), Engine::Color(0.1f, 0.2f, 0.3f, 1));
  // Ka 1 1 1 arrives as 0.05 per channel, so the ambient colour is strongly reduced before it is
  // used as emission.
  EXPECT_EQ(glass.GetColor("_EmissionColor"), Engine::Color(0.05f, 0.05f, 0.05f, 1));
  // Ns 250 becomes 0.25, that is, divided by 1000.
  EXPECT_FLOAT_EQ(glass.GetFloat("_Glossiness"), 0.25f);
  // Mode, blend factors, depth writing and queue change together for a material with d below 1.
  // Solid, with d 1, is checked further down to stay out of queue 3000.
  EXPECT_FLOAT_EQ(glass.GetFloat("_Mode"), 3);
  EXPECT_EQ(glass.GetInt("_SrcBlend"), 5);
  EXPECT_EQ(glass.GetInt("_DstBlend"), 10);
  EXPECT_EQ(glass.GetInt("_ZWrite"), 0);
  EXPECT_EQ(glass.renderQueue(), 3000);
  EXPECT_EQ(glass.shaderKeywords(), (std::vector<std::string>{"_ALPHABLEND_ON", "_EMISSION", "_NORMALMAP"}));
  ASSERT_NE(glass.GetTexture("_MainTex"), nullptr);
  EXPECT_EQ(glass.GetTexture("_MainTex")->width(), 2);
  auto bump = std::dynamic_pointer_cast<Engine::Texture2D>(glass.GetTexture("_BumpMap"));
  ASSERT_NE(bump, nullptr);
  // The file's pixel is red 30, green 20, blue 10, alpha 40. The swizzled one has green copied
  // into red and the old red moved into alpha; the old alpha is lost.
  EXPECT_EQ(bump->GetPixels32()[0], Engine::Color32(20, 20, 10, 30));  // swizzled as a normal map
  EXPECT_NE((*materials)[1]->renderQueue(), 3000);

  // Kd ahead of the first newmtl has no material to apply to, so the read fails at that line.
  const Engine::Result<OBJLoader2::Materials> early = reader.LoadMTLFile(Write("model/Early.mtl", "Kd 1 1 1\nnewmtl A\n"));
  ASSERT_FALSE(early);
  EXPECT_EQ(early.status().position()->line, 1);
}

TEST_F(OBJLoader2Test, LibraryMaterialsAreSharedByObjectsAndMovedToTheBoundaryShader) {
  Write("model/Room_Textures/wood.png", Png());
  Write("model/Room.mtl", "newmtl Wood\nKd 0 0 1\nmap_Kd wood.png\n");
  // Missing libraries stand on both sides of the real one: neither may fail the load, and the
  // later one may not discard Room's materials.
  const std::string text = std::string("mtllib Missing.mtl\nmtllib Room.mtl\nmtllib AlsoMissing.mtl\n") + kSquare +
                           "usemtl Wood\ng A\nf 1 2 3\ng B\nf 1 3 4\nusemtl Paint\nf 1 2 4\n";
  Engine::Result<Engine::GameObject*> root = reader.LoadOBJFile(Write("model/Room.obj", text));
  ASSERT_TRUE(root) << root.status().ToString();
  auto* a = (*root)->transform()->GetChild(0)->gameObject()->GetComponent<Engine::Renderer>();
  auto* b = (*root)->transform()->GetChild(1)->gameObject()->GetComponent<Engine::Renderer>();
  // The pointers are compared, so both objects must hold the very same material and not equal
  // copies.
  EXPECT_EQ(a->sharedMaterial(), b->sharedMaterial());
  const Engine::Material& wood = *a->sharedMaterial();
  EXPECT_EQ(wood.shader()->name(), SpaceShaders::CELL_SPACE_BOUNDARY);
  EXPECT_EQ(wood.color(), Engine::Color::white());  // the diffuse colour is not kept
  EXPECT_NE(wood.GetTexture("_MainTex"), nullptr);
  ASSERT_EQ(b->sharedMaterials().size(), 2u);
  EXPECT_EQ(b->sharedMaterials()[1]->name(), "Paint");
  // Paint is not in the library, so it is made from its name and has no texture.
  EXPECT_EQ(b->sharedMaterials()[1]->GetTexture("_MainTex"), nullptr);

  // The other variant keeps a library material's own shader.
  std::vector<int> indexList;
  Engine::Result<Engine::GameObject*> indexed = reader.LoadOBJFile(folder.path() / "model/Room.obj", indexList);
  ASSERT_TRUE(indexed);
  EXPECT_EQ(MaterialNames(*indexed, 0), (std::vector<std::string>{"Wood"}));
  EXPECT_EQ((*indexed)->transform()->GetChild(0)->gameObject()->GetComponent<Engine::Renderer>()->sharedMaterial()
                ->shader()->name(), SpaceShaders::LEGACY_DIFFUSE);
}

TEST_F(OBJLoader2Test, ReferencedFilesMustLieInsideTheModelsFolder) {
  // This file lies one level above the model folder. It defines the same material name with Ka, so
  // reading it by mistake would show up as emission.
  Write("secret.mtl", "newmtl Wood\nKa 1 1 1\n");
  const std::filesystem::path outsidePng = Write("outside.png", Png());
  Write("model/Room.mtl", "newmtl Wood\nKa 1 1 1\nmap_Kd ../outside.png\nmap_Bump " + outsidePng.string() + "\n");
  struct Case {
    std::string mtllib;
    bool library;
  };
  const Case cases[] = {{"../secret.mtl", false},
                        {(folder.path() / "secret.mtl").string(), false},
                        {"sub/../../secret.mtl", false},
                        {"..\\secret.mtl", false},
                        {"Room.mtl", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mtllib);
    const std::string text = "mtllib " + c.mtllib + "\n" + kSquare + "usemtl Wood\nf 1 2 3\n";
    // A refused library counts as not found: the load still succeeds and Wood is made from its
    // name.
    Engine::Result<Engine::GameObject*> root = reader.LoadOBJFile(Write("model/Room.obj", text));
    ASSERT_TRUE(root) << root.status().ToString();
    const auto& m = *(*root)->transform()->GetChild(0)->gameObject()->GetComponent<Engine::Renderer>()->sharedMaterial();
    // Both libraries turn emission on; only the model's own may be read, and its maps point outside.
    EXPECT_EQ(m.IsKeywordEnabled("_EMISSION"), c.library);
    // For Room.mtl these show that maps outside the folder are left out without failing the load:
    // one is named with "..", the other by its absolute path.
    EXPECT_EQ(m.GetTexture("_MainTex"), nullptr);
    EXPECT_EQ(m.GetTexture("_BumpMap"), nullptr);
    EXPECT_EQ(m.IsKeywordEnabled("_NORMALMAP"), false);
  }
  EXPECT_EQ(reader.OBJGetFilePath("../secret.mtl", folder.path() / "model", "Room"), std::nullopt);
  // The resolver is also called directly, since a load alone would not show which path was chosen.
  EXPECT_EQ(reader.OBJGetFilePath("Room.mtl", folder.path() / "model", "Room"), folder.path() / "model/Room.mtl");
}

TEST_F(OBJLoader2Test, AnUnreadableTgaMapEndsTheRead) {
  Bytes bad = TinyTga();
  // Only 24 and 32 bits are accepted. Unlike a map that is not found, one that exists but cannot
  // be decoded fails the whole load.
  bad[16] = 16;
  Write("model/bad.tga", std::string(bad.begin(), bad.end()));
  Write("model/Room.mtl", "newmtl Wood\nmap_Kd bad.tga\n");
  Engine::Result<Engine::GameObject*> root =
      reader.LoadOBJFile(Write("model/Room.obj", std::string("mtllib Room.mtl\n") + kSquare + "usemtl Wood\nf 1 2 3\n"));
  ASSERT_FALSE(root);
  // The map's own message has to come through the MTL read and the model load unchanged.
  EXPECT_EQ(root.status().message(), "TGA texture had non 32/24 bit depth.");
}

}  // namespace
}  // namespace ZARARezaz
