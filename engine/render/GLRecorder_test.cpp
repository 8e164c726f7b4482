/*
 * Drives the recorder through the public GL calls and checks the batches that result. The fixture
 * hooks the post-render event and draws two quads and a triangle when the edit camera has
 * rendered, so running a frame fills the recorder. The tests cover batch contents, reuse of
 * storage across frames, and input that is rejected or lacks a pass or camera.
 */
#include "engine/render/GLRecorder.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TestEngine.h"
#include "engine/render/Camera.h"
#include "engine/render/GL.h"
#include "engine/render/Material.h"

namespace Engine {
namespace {

// One gizmo-like frame: a red quad, a green quad, then a blue triangle, after the edit camera
// has rendered.
class GLRecorderTest : public ::testing::Test {
 protected:
  // Members are built in declaration order, so the engine exists before the cameras are created.
  TestEngine engine;
  GLRecorder& recorder = GLRecorder::Instance();
  std::shared_ptr<Material> lines = LineMaterial();
  Camera* edit = GameObject::Create("EditCamera")->AddComponent<Camera>();
  Camera* screen = GameObject::Create("MainCamera")->AddComponent<Camera>();  // renders after the edit camera
  int drawnBy = 0;

  static std::shared_ptr<Material> LineMaterial() {
    // Registered once per process, while each test builds its own fixture and material.
    static Shader* shader = Shader::Register({"Test/Lines", {}, RenderQueue::Overlay, "_MainTex", "_Color", 2});
    return std::make_shared<Material>(shader);
  }

  void SetUp() override {
    edit->SetDepth(-1);
    Camera::onPostRender().Add([this](Camera* cam) {
      // The handler is told which camera rendered; filtering on edit keeps the drawing to one
      // round per frame.
      if (cam != edit) return;
      ++drawnBy;
      lines->SetPass(1);
      GL::Begin(GL::QUADS);
      GL::Color(Color::red());
      for (Vector3 v : Square(0)) GL::Vertex(v);
      // Changing colour inside the group cuts the eight quad vertices into two batches of four.
      // The earlier switch to red cuts nothing, as no vertex was pending.
      GL::Color(Color::green());
      GL::Vertices(Square(1));
      GL::End();
      GL::Begin(GL::TRIANGLES);
      GL::Color(Color::blue());
      GL::Vertex3(0, 0, 0);
      GL::Vertex3(0, 1, 0);
      GL::Vertex3(1, 0, 0);
      GL::Vertex3(5, 5, 5);  // an unfinished triangle is not drawn
      GL::End();
    });
  }

  static std::vector<Vector3> Square(float x) { return {{x, 0, 0}, {x, 1, 0}, {x + 1, 1, 0}, {x + 1, 0, 0}}; }
};

TEST_F(GLRecorderTest, BatchesAfterACameraRenderCarryColourPassAndCamera) {
  engine.Frames(1);
  EXPECT_EQ(drawnBy, 1);
  const auto& batches = recorder.batches();
  ASSERT_EQ(batches.size(), 3u);
  struct Expect {
    int mode;
    Color color;
    std::vector<Vector3> vertices;
  };
  const Expect expected[] = {
      {GL::QUADS, Color::red(), Square(0)},
      {GL::QUADS, Color::green(), Square(1)},
      {GL::TRIANGLES, Color::blue(), {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}}},
  };
  for (std::size_t i = 0; i < batches.size(); ++i) {
    SCOPED_TRACE(i);
    const GLBatch& b = batches[i];
    EXPECT_EQ(b.mode, expected[i].mode);
    EXPECT_EQ(b.color, expected[i].color);
    // The pass was set once, before the first group, and still holds for the triangles of the
    // second.
    EXPECT_EQ(b.material.get(), lines.get());
    EXPECT_EQ(b.pass, 1);
    EXPECT_EQ(b.camera.get(), edit);
    const auto v = recorder.Vertices(b);
    EXPECT_EQ(std::vector<Vector3>(v.begin(), v.end()), expected[i].vertices);
  }
  // The current camera must not linger once the frame is over.
  EXPECT_EQ(Camera::current(), nullptr);
}

TEST_F(GLRecorderTest, EachFrameStartsEmptyAndReusesTheStorage) {
  engine.Frames(1);
  // Equal addresses after the next frame show that clearing kept the capacity. Both frames draw
  // the same amount, so nothing has to grow.
  const Vector3* storage = recorder.Vertices(recorder.batches()[0]).data();
  const GLBatch* batchStorage = recorder.batches().data();
  engine.Frames(1);
  EXPECT_EQ(drawnBy, 2);
  ASSERT_EQ(recorder.batches().size(), 3u);  // this frame's only
  EXPECT_EQ(recorder.Vertices(recorder.batches()[0]).data(), storage);
  EXPECT_EQ(recorder.batches().data(), batchStorage);

  // A disabled camera neither renders nor draws; nothing is left over from the frame before.
  edit->SetEnabled(false);
  engine.Frames(1);
  EXPECT_EQ(drawnBy, 2);
  EXPECT_TRUE(recorder.batches().empty());
}

TEST_F(GLRecorderTest, EmptyGroupsBadModesAndMissingPassesAreNotDrawnAsPassed) {
  LogCapture log;
  // No frame is run in this test, so the fixture's handler adds no batches of its own.
  GL::Begin(GL::QUADS);
  GL::End();
  GL::Begin(2);  // lines are not drawn
  GL::Vertex3(0, 0, 0);
  GL::End();
  EXPECT_TRUE(log.Contains(LogType::Error, "mode 2"));
  // A refused pass must leave the recorder's state alone, which the later check for pass -1
  // confirms.
  EXPECT_FALSE(lines->SetPass(2));
  EXPECT_TRUE(log.Contains(LogType::Error, "no pass 2"));
  EXPECT_TRUE(recorder.batches().empty());

  // Outside a camera and before any pass: drawn without either.
  GL::Begin(GL::TRIANGLES);
  GL::Vertex3(0, 0, 0);
  GL::Vertex3(0, 1, 0);
  GL::Vertex3(1, 0, 0);
  GL::End();
  ASSERT_EQ(recorder.batches().size(), 1u);
  EXPECT_FALSE(recorder.batches()[0].camera);
  EXPECT_FALSE(recorder.batches()[0].material);
  EXPECT_EQ(recorder.batches()[0].pass, -1);
  // No colour was set, so the recorder's default applies.
  EXPECT_EQ(recorder.batches()[0].color, Color::white());
}

}  // namespace
}  // namespace Engine
