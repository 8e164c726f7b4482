// A 1080 x 1920 frame of a phone UI over the 3D scene of render_scene.h (100,000 triangles, 50
// materials), on the graphics device (llvmpipe where there is no GPU): 500 widgets on one
// screen-space canvas (100 nine-sliced buttons with a label each, 100 list rows of an icon and a
// label, 100 badges; 200 labels, half Korean, half Latin; the images from one sprite atlas). The
// engine's whole frame (Engine::Tick: layout, the camera; then the canvas, drawn as when the
// screen is shown) is measured beside a bare GL program making the same draw calls (the scene's,
// then the UI's batches as the engine drew them, from buffers made once) in the same run; both end
// with glFinish. Argument 0 leaves the 3D scene out. The goal: the engine's frame at most 1.5x the
// bare one.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/render_scene.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/UIDrawing.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using namespace Engine;
using RenderScene::BareFrame;
using RenderScene::Scene;
using RenderScene::kObjects;
using RenderScene::kWidth;
using RenderScene::kHeight;

constexpr int kColumns = 10, kRows = 30;  // cells of 108 x 64
constexpr float kCellWidth = 108, kCellHeight = 64;

// A 128 x 128 atlas: a button face with a 12-pixel border, an icon and a badge.
std::shared_ptr<Texture2D> SpriteAtlas() {
  auto atlas = std::make_shared<Texture2D>(128, 128, TextureFormat::RGBA32, false);
  std::vector<Color32> pixels(128 * 128);
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x) {
      const bool button = x < 48 && y < 48, edge = button && (x < 12 || x >= 36 || y < 12 || y >= 36);
      const auto shade = static_cast<std::uint8_t>(x * 2);
      pixels[static_cast<std::size_t>(y * 128 + x)] = button ? (edge ? Color32(30, 60, 200, 255) : Color32(90, 140, 250, 230))
                                                             : Color32(shade, 200, static_cast<std::uint8_t>(y * 2), 255);
    }
  atlas->SetPixels32(pixels);
  atlas->Apply();
  return atlas;
}

RectTransform* Cell(Transform* parent, float x, float y, float w, float h) {
  GameObject* go = GameObject::Create("Widget", parent);
  auto* rt = go->AddComponent<RectTransform>();
  rt->SetPlacement({0, 0}, {0, 0}, {w, h}, {x + w / 2, y + h / 2});
  return rt;
}

struct UIScene {
  std::shared_ptr<Texture2D> atlas = SpriteAtlas();
  std::shared_ptr<Sprite> button = Sprite::Create(atlas, Rect(0, 0, 48, 48), {0.5f, 0.5f}, 100, Vector4(12, 12, 12, 12));
  std::shared_ptr<Sprite> icon = Sprite::Create(atlas, Rect(64, 0, 32, 32), {0.5f, 0.5f});
  std::shared_ptr<Sprite> badge = Sprite::Create(atlas, Rect(64, 64, 16, 16), {0.5f, 0.5f});
  int images = 0, labels = 0;

  UIScene() {
    TextSettings::SetUseFont(true);
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<RectTransform>();
    Transform* canvas = root->AddComponent<Canvas>()->transform();
    for (int i = 0; i < kColumns * kRows; ++i) {
      const float x = (i % kColumns) * kCellWidth, y = (i / kColumns) * kCellHeight;
      if (i < 100) {
        AddImage(Cell(canvas, x + 4, y + 4, 100, 56), button, Image::Type::Sliced);
        AddLabel(Cell(canvas, x + 10, y + 14, 88, 36), i);
      } else if (i < 200) {
        AddImage(Cell(canvas, x + 2, y + 8, 48, 48), icon, Image::Type::Simple);
        AddLabel(Cell(canvas, x + 52, y + 14, 54, 36), i);
      } else {
        AddImage(Cell(canvas, x + 46, y + 24, 16, 16), badge, Image::Type::Simple);
      }
    }
  }

  void AddImage(RectTransform* rt, const std::shared_ptr<Sprite>& sprite, Image::Type type) {
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->SetSprite(sprite);
    image->SetType(type);
    ++images;
  }

  void AddLabel(RectTransform* rt, int i) {
    auto* label = rt->gameObject()->AddComponent<Text>();
    label->SetFontSize(16);
    label->SetText(i % 2 ? "안녕 " + std::to_string(i) : "Hello " + std::to_string(i));
    label->SetColor(i % 3 ? Color::white() : Color(1, 0.9f, 0.3f, 1));
    ++labels;
  }
};

// The UI's batches as the engine drew them, from buffers and textures made once.
class BareUI {
 public:
  explicit BareUI(const UIMesh& mesh) : draws_(mesh.draws) {
    program_ = RenderScene::CompileProgram(ProgramFeature::Texture | ProgramFeature::VertexColor);
    glUseProgram(program_);
    glUniform1i(glGetUniformLocation(program_, "uMainTex"), 0);
    glUniform4f(glGetUniformLocation(program_, "uColor"), 1, 1, 1, 1);
    glUniform4f(glGetUniformLocation(program_, "uMainST"), 1, 1, 0, 0);
    glUniformMatrix4fv(glGetUniformLocation(program_, "uModel"), 1, GL_FALSE, Matrix4x4::identity().m);
    viewProj_ = glGetUniformLocation(program_, "uViewProj");
    MakeBuffers(mesh);
    for (const UIDraw& d : draws_) textures_.push_back(MakeTexture(d));
  }

  void Draw() const {
    glViewport(0, 0, kWidth, kHeight);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    glUseProgram(program_);
    const Matrix4x4 ortho = Matrix4x4::Ortho(0, kWidth, 0, kHeight, -1e6f, 1e6f);
    glUniformMatrix4fv(viewProj_, 1, GL_FALSE, ortho.m);
    glBindVertexArray(vao_);
    glActiveTexture(GL_TEXTURE0);
    for (std::size_t i = 0; i < draws_.size(); ++i) {
      const UIDraw& d = draws_[i];
      glBindTexture(GL_TEXTURE_2D, textures_[i]);
      if (d.clipped)
        glScissor(d.clip[0], d.clip[1], d.clip[2] - d.clip[0], d.clip[3] - d.clip[1]);
      else
        glScissor(0, 0, kWidth, kHeight);
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(d.indexCount), GL_UNSIGNED_INT,
                     reinterpret_cast<const void*>(std::uintptr_t{d.firstIndex} * sizeof(std::uint32_t)));
    }
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
  }

 private:
  void MakeBuffers(const UIMesh& mesh) {
    GLuint buffers[2] = {};
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(GLVertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    const auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(GLVertex), at(offsetof(GLVertex, position)));
    glVertexAttrib3f(1, 0, 0, 0);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(GLVertex), at(offsetof(GLVertex, u)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(GLVertex), at(offsetof(GLVertex, color)));
  }

  static GLuint MakeTexture(const UIDraw& d) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (d.coverage) {
      glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, d.coverage->width, d.coverage->height, 0, GL_RED, GL_UNSIGNED_BYTE,
                   d.coverage->pixels);
      const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
      glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    } else {
      const auto* image = dynamic_cast<const Texture2D*>(d.texture);
      const unsigned char white[4] = {255, 255, 255, 255};
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image ? image->width() : 1, image ? image->height() : 1, 0, GL_RGBA,
                   GL_UNSIGNED_BYTE, image ? image->GetRawTextureData().data() : white);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
  }

  std::vector<UIDraw> draws_;
  std::vector<GLuint> textures_;
  GLuint program_ = 0, vao_ = 0;
  GLint viewProj_ = -1;
};

void Counters(benchmark::State& state, const UIScene& ui, int uiDraws, bool scene) {
  state.counters["widgets"] = ui.images + ui.labels;
  state.counters["labels"] = ui.labels;
  state.counters["ui_draws"] = uiDraws;
  state.counters["draws"] = uiDraws + (scene ? kObjects : 0);
}

struct Setup {
  Scene scene;
  UIScene ui;
  explicit Setup(bool withScene) {
    if (!withScene) scene.camera->SetCullingMask(0);
  }
};

// One frame of the engine, shown: its canvases drawn over the screen as a display would take it.
void Frame(Setup& setup) {
  setup.scene.engine.Frames(1);
  UIDrawing::PaintPendingScreen();
}

void BM_EngineUIFrame(benchmark::State& state) {
  const bool withScene = state.range(0) != 0;
  Setup setup(withScene);
  if (!GraphicsDevice::Start()) return state.SkipWithError(GraphicsDevice::failureReason().c_str());
  if (!Font::Default()) return state.SkipWithError(Font::DefaultProblem().c_str());
  Frame(setup);  // uploads, programs and the glyphs' first rasterising
  UIDrawing::TEST_TakeDrawCalls();
  for (auto _ : state) {
    Frame(setup);
    glFinish();
  }
  Counters(state, setup.ui, UIDrawing::TEST_TakeDrawCalls() / static_cast<int>(state.iterations()), withScene);
}
BENCHMARK(BM_EngineUIFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_BareGLUIFrame(benchmark::State& state) {
  const bool withScene = state.range(0) != 0;
  Setup setup(withScene);
  if (!GraphicsDevice::Start()) return state.SkipWithError(GraphicsDevice::failureReason().c_str());
  if (!Font::Default()) return state.SkipWithError(Font::DefaultProblem().c_str());
  Frame(setup);  // the engine's own frame, once, gives the UI's batches
  const UIMesh* drawn = UIDrawing::TEST_LastMesh();
  if (!drawn) return state.SkipWithError("the canvas drew nothing");
  BareFrame bare(setup.scene);
  const BareUI ui(*drawn);
  const auto frame = [&] {
    bare.DrawScene(withScene);
    ui.Draw();
    glFinish();
  };
  frame();
  for (auto _ : state) frame();
  Counters(state, setup.ui, static_cast<int>(drawn->draws.size()), withScene);
}
BENCHMARK(BM_BareGLUIFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
