/*
 * Checks that a mesh returns what was put in, refuses data that does not fit, and computes bounds
 * and normals correctly. It also covers blend shapes, their lookup and their refusals. Most of the
 * tests start from the same small mesh of two quads, and captured log errors show that a refusal
 * was reported.
 */
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/TestEngine.h"

namespace Engine {
namespace {

// Two quads side by side, one per sub-mesh, clockwise seen from -z.
Mesh TwoQuads() {
  Mesh m("Panels");
  // Vertices 2 and 3 belong to both quads, and the highest index used is 5, so all six vertices
  // are needed. No channel is set, which the refusal test relies on.
  m.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}});
  // Must come before the triangles, because sub-mesh 1 does not exist in a new mesh and would be
  // refused.
  m.SetSubMeshCount(2);
  m.SetTriangles({0, 1, 2, 2, 3, 0}, 0);
  m.SetTriangles({3, 2, 5, 5, 4, 3}, 1);
  return m;
}

TEST(MeshTest, DataRoundTripsThroughSubMeshesAndCopies) {
  TestEngine engine;
  Mesh m = TwoQuads();
  const std::vector<Vector2> uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {2, 0}, {2, 1}};
  const std::vector<Color> colors(6, Color(0.2f, 0.4f, 0.6f, 1.0f));
  m.SetUv(uv);
  m.SetUv2(uv);
  m.SetColors(colors);

  EXPECT_EQ(m.subMeshCount(), 2);
  EXPECT_EQ(m.GetTriangles(0), (std::vector<int>{0, 1, 2, 2, 3, 0}));
  EXPECT_EQ(m.GetTriangles(1), (std::vector<int>{3, 2, 5, 5, 4, 3}));
  EXPECT_EQ(m.triangles(), (std::vector<int>{0, 1, 2, 2, 3, 0, 3, 2, 5, 5, 4, 3}));
  EXPECT_EQ(m.uv(), uv);
  // Each part is scaled by 255: 0.2 gives 51, 0.4 gives 102 and 0.6 gives 153.
  EXPECT_EQ(m.colors32()[5], Color32(51, 102, 153, 255));
  // Nothing asked for the bounds; SetTriangles calculated them by default.
  EXPECT_EQ(m.bounds().min(), Vector3(0, 0, 0));
  EXPECT_EQ(m.bounds().max(), Vector3(2, 1, 0));

  Mesh copy(m);
  EXPECT_NE(copy.GetInstanceID(), m.GetInstanceID());
  EXPECT_EQ(copy.name(), "Panels");
  EXPECT_EQ(copy.triangles(), m.triangles());
  EXPECT_EQ(copy.uv2(), uv);

  // The property setter makes one sub-mesh of the list.
  m.SetTriangles({0, 1, 2});
  EXPECT_EQ(m.subMeshCount(), 1);
  EXPECT_EQ(m.triangles(), (std::vector<int>{0, 1, 2}));
  // The copy has its own triangle lists, so it keeps both sub-meshes when the original is reduced
  // to one.
  EXPECT_EQ(copy.subMeshCount(), 2);

  m.Clear();
  EXPECT_EQ(m.vertexCount(), 0);
  EXPECT_EQ(m.subMeshCount(), 1);
  EXPECT_TRUE(m.triangles().empty());
  EXPECT_TRUE(m.uv().empty());
}

TEST(MeshTest, RefusesDataThatDoesNotFitTheVertices) {
  TestEngine engine;
  struct Case {
    const char* what;
    void (*change)(Mesh&);
  };
  // Each row makes one bad change to a fresh mesh. A new kind of refusal needs only another row,
  // as long as it logs exactly one error.
  const Case cases[] = {
      {"index past the vertices", [](Mesh& m) { m.SetTriangles({0, 1, 6}, 0); }},
      {"negative index", [](Mesh& m) { m.SetTriangles({0, -1, 2}, 0); }},
      {"not a multiple of three", [](Mesh& m) { m.SetTriangles({0, 1, 2, 3}, 0); }},
      {"sub-mesh out of range", [](Mesh& m) { m.SetTriangles({0, 1, 2}, 2); }},
      {"property setter with a bad index", [](Mesh& m) { m.SetTriangles(std::vector<int>{0, 1, 9}); }},
      {"vertices too few for the triangles", [](Mesh& m) { m.SetVertices({{0, 0, 0}, {1, 1, 1}}); }},
      {"uv of another length", [](Mesh& m) { m.SetUv({{0, 0}}); }},
      {"normals of another length", [](Mesh& m) { m.SetNormals(std::vector<Vector3>(7)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Mesh m = TwoQuads();
    const std::vector<int> before = m.triangles();
    // Starts after the mesh is built, so only errors of the change itself are counted.
    LogCapture log;
    c.change(m);
    EXPECT_EQ(log.Count(LogType::Error), 1);
    EXPECT_EQ(m.triangles(), before);
    EXPECT_EQ(m.vertexCount(), 6);
    // The starting mesh has no uvs or normals, so finding them empty shows that the refused list
    // was not stored.
    EXPECT_TRUE(m.uv().empty());
    EXPECT_TRUE(m.normals().empty());
  }
}

TEST(MeshTest, RecalculatedNormalsFaceTheClockwiseSideAndAverageAtSharedVertices) {
  TestEngine engine;
  Mesh m = TwoQuads();
  m.RecalculateNormals();
  ASSERT_EQ(m.normals().size(), 6u);
  // Both quads lie in the same plane, so even the shared vertices 2 and 3 get the plain face
  // normal.
  for (const Vector3& n : m.normals()) EXPECT_EQ(n, Vector3(0, 0, -1));

  // A roof: two faces at a right angle sharing their ridge.
  Mesh roof("Roof");
  // Vertices 0 and 1 form the ridge at height 1. The left faces sum along (-1,1,0) and the right
  // ones along (1,1,0), so at the ridge the sideways parts cancel and the normal points straight
  // up.
  roof.SetVertices({{0, 1, 0}, {0, 1, 1}, {-1, 0, 0}, {-1, 0, 1}, {1, 0, 0}, {1, 0, 1}});
  roof.SetTriangles({2, 3, 1, 1, 0, 2, 1, 5, 4, 4, 0, 1}, 0);
  roof.RecalculateNormals();
  const float s = 0.70710678f;
  EXPECT_EQ(roof.normals()[2], Vector3(-s, s, 0));
  EXPECT_EQ(roof.normals()[4], Vector3(s, s, 0));
  EXPECT_EQ(roof.normals()[0], Vector3(0, 1, 0));
  EXPECT_EQ(roof.normals()[1], Vector3(0, 1, 0));
}

TEST(MeshTest, BlendShapesAreFoundByNameAndRefuseFramesThatDoNotFit) {
  LogCapture log;
  Mesh mouth = TwoQuads();
  const std::vector<Vector3> open(6, Vector3(0, -0.1f, 0));
  mouth.AddBlendShapeFrame("Mouth.A", 100, open);
  mouth.AddBlendShapeFrame("Mouth.E", 50, open, open);
  mouth.AddBlendShapeFrame("Mouth.E", 100, open);
  EXPECT_EQ(mouth.blendShapeCount(), 2);

  struct Case {
    const char* name;
    int index;
  };
  // The lower-case entry shows that names are matched with their case.
  for (const Case& c : {Case{"Mouth.A", 0}, Case{"Mouth.E", 1}, Case{"Mouth.O", -1}, Case{"mouth.a", -1}, Case{"", -1}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(mouth.GetBlendShapeIndex(c.name), c.index);
    if (c.index >= 0) {
      EXPECT_EQ(mouth.GetBlendShapeName(c.index), c.name);
    }
  }
  EXPECT_EQ(mouth.GetBlendShapeFrameCount(1), 2);
  ASSERT_NE(mouth.GetBlendShapeFrame(1, 0), nullptr);
  EXPECT_EQ(mouth.GetBlendShapeFrame(1, 0)->weight, 50.0f);
  EXPECT_EQ(mouth.GetBlendShapeFrame(1, 0)->deltaNormals.size(), 6u);
  // Shape 1 has two frames, so index 2 is just past the end. The null comes without an error, as
  // the count of 0 below confirms.
  EXPECT_EQ(mouth.GetBlendShapeFrame(1, 2), nullptr);
  EXPECT_EQ(log.Count(LogType::Error), 0);

  // Refused: deltas for another vertex count, a frame weight that does not rise, a bad index.
  mouth.AddBlendShapeFrame("Mouth.I", 100, std::vector<Vector3>(5));
  // The vertex deltas fit here, but two normals for six vertices do not.
  mouth.AddBlendShapeFrame("Mouth.O", 100, open, std::vector<Vector3>(2));
  mouth.AddBlendShapeFrame("Mouth.E", 100, open);
  EXPECT_EQ(mouth.GetBlendShapeName(2), "");
  // Three refused frames and the name lookup with a bad index make four.
  EXPECT_EQ(log.Count(LogType::Error), 4);
  // Mouth.I and Mouth.O were refused before a shape was created, so the count has not changed.
  EXPECT_EQ(mouth.blendShapeCount(), 2);
  EXPECT_EQ(mouth.GetBlendShapeFrameCount(1), 2);

  Mesh copy = mouth;
  EXPECT_EQ(copy.GetBlendShapeIndex("Mouth.E"), 1);
  mouth.Clear();
  EXPECT_EQ(mouth.blendShapeCount(), 0);
}

}  // namespace
}  // namespace Engine
