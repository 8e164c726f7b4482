// A 1080 x 1920 town frame's world overlays on the graphics device (llvmpipe where there is no GPU):
// 50 avatars' name tags (a world-space canvas each, a backdrop and a nickname in the installed
// Korean font) and 2,000 falling snow particles, as the engine draws them each frame (the particles
// simulated, the tags built, both made into quads facing the camera and drawn with the transparent
// meshes), beside a bare GL program drawing the same quads, from buffers filled once, with the same
// shaders and textures into a framebuffer of its own, in the same run. Both end each frame with
// glFinish. The goal: the engine's frame at most 1.5x the bare one.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/render_scene.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/UIDrawing.h"
#include "engine/text/TextSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRegistry.h"

namespace {

using namespace Engine;
using RenderScene::CompileProgram;
using RenderScene::kHeight;
using RenderScene::kWidth;

// kParticles is both the emitter's cap and the size of its single burst.
constexpr int kTags = 50, kParticles = 2000;

// The scene both benchmarks build. engine is the first member, so it exists before the constructor
// body creates any object. BareOverlay keeps a reference to the struct, so a Town must outlive it.
struct Town {
  TestEngine engine;
  Camera* camera = nullptr;
  ParticleSystem* snow = nullptr;

  Town() {
    Screen::SetResolution(kWidth, kHeight);
    TextSettings::SetUseFont(true);
    UIRegistry::Get();
    camera = GameObject::Create("Main")->AddComponent<Camera>();
    camera->transform()->SetPosition({0, 3, -12});
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    // BareOverlay::Draw() clears to this same colour; change both together or the two pictures
    // differ.
    camera->SetBackgroundColor(Color(0.3f, 0.5f, 0.7f, 1));
    for (int i = 0; i < kTags; ++i) Tag(i);
    snow = GameObject::Create("Snow")->AddComponent<ParticleSystem>();
    snow->transform()->SetPosition({0, 8, 0});
    snow->transform()->SetRotation(Quaternion::Euler(90, 0, 0));
    snow->shape.type = ParticleShapeType::Box;
    // The box has no depth, and the quarter turn about x lays it level, so the snow starts as a
    // horizontal sheet around y = 8.
    snow->shape.scale = {16, 16, 0};
    // No steady emission: one burst fills the system, and the huge lifetime keeps particles from
    // expiring during a run, so the engine's quad count stays equal to the one BareOverlay copies
    // once.
    snow->emission.rateOverTime = 0;
    snow->main.maxParticles = kParticles;
    snow->main.startLifetime = 1e6f;
    snow->main.startSpeed = 0.05f;
    snow->main.startSize = 0.08f;
    snow->main.simulationSpace = ParticleSimulationSpace::World;
    snow->Emit(kParticles);
  }

  static void Tag(int i) {
    GameObject* tag = GameObject::Create("nameTag");
    // Ten tags to a row, centred on x = 0, with i / 10 an integer division. Tag 23 is column 3 of
    // row 2: x = (3 - 4.5) * 1.6 = -2.4, y = 2.3 + 2 * 1.2 = 4.7, z = 23 % 3 = 2.
    tag->transform()->SetPosition({(i % 10 - 4.5f) * 1.6f, 2.3f + (i / 10) * 1.2f, static_cast<float>(i % 3)});
    // Shrinks the 150 x 60 rect to 1.5 x 0.6 world units, which fits the 1.6 column and 1.2 row
    // spacing.
    tag->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
    tag->AddComponent<RectTransform>()->SetSizeDelta({150, 60});
    tag->AddComponent<Canvas>()->SetRenderMode(RenderMode::WorldSpace);
    GameObject* back = GameObject::Create("Back", tag->transform());
    back->AddComponent<RectTransform>()->SetSizeDelta({150, 60});
    back->AddComponent<Image>()->SetColor(Color(0, 0, 0, 0.5f));
    GameObject* label = GameObject::Create("Label", tag->transform());
    label->AddComponent<RectTransform>()->SetSizeDelta({150, 60});
    auto* text = label->AddComponent<Text>();
    text->SetFontSize(28);
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetText("주민" + std::to_string(i) + " Mira");
  }
};

// The frame's quads as the engine made them, drawn by hand.
class BareOverlay {
 public:
  // Takes a snapshot of the scene, so the town must have run its frames first. white_ has to exist
  // before anything is appended, because runs store its name, and Upload() comes last because it
  // sends the finished arrays.
  explicit BareOverlay(Town& town) : town_(town) {
    framebuffer_ = RenderScene::MakeFramebuffer();
    program_ = CompileProgram(ProgramFeature::Texture | ProgramFeature::VertexColor);
    white_ = Texture({255, 255, 255, 255}, 1, 1, GL_RGBA8, GL_RGBA);
    std::vector<WorldUIMesh> meshes;
    UIDrawing::PaintWorld(*town.camera, meshes);
    for (const WorldUIMesh& w : meshes) Append(*w.mesh);
    AppendParticles();
    Upload();
  }

  void Draw() {
    RenderScene::ClearTarget(framebuffer_, kWidth, kHeight, Color(0.3f, 0.5f, 0.7f, 1));
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that the target stays opaque: a source alpha of 0.5 over 1
    // gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program_);
    const Matrix4x4 viewProj = town_.camera->projectionMatrix() * town_.camera->worldToCameraMatrix();
    glUniformMatrix4fv(glGetUniformLocation(program_, "uViewProj"), 1, GL_FALSE, viewProj.m);
    // Identity, because the copied vertices are already in world space.
    glUniformMatrix4fv(glGetUniformLocation(program_, "uModel"), 1, GL_FALSE, Matrix4x4::identity().m);
    glUniform4f(glGetUniformLocation(program_, "uColor"), 1, 1, 1, 1);
    glUniform4f(glGetUniformLocation(program_, "uMainST"), 1, 1, 0, 0);
    glBindVertexArray(vao_);
    // With blending on and depth writes off, later runs paint over earlier ones, so the order of
    // runs_ decides the picture.
    for (const Run& r : runs_) {
      glBindTexture(GL_TEXTURE_2D, r.texture);
      // With an element buffer bound, the last argument is a byte offset, while first counts
      // indices: index 300 starts at byte 1200.
      glDrawElements(GL_TRIANGLES, r.count, GL_UNSIGNED_INT,
                     reinterpret_cast<const void*>(std::uintptr_t{r.first} * sizeof(std::uint32_t)));
    }
    // Waits for the drawing itself; without it the timing could cover little more than queuing the
    // commands.
    glFinish();
  }

  int runs() const { return static_cast<int>(runs_.size()); }

 private:
  // A range of indices_ drawn with one texture; first and count are in indices, not bytes.
  struct Run {
    GLuint texture;
    std::uint32_t first;
    GLsizei count;
  };

  static GLuint Texture(std::vector<std::uint8_t> pixels, int w, int h, GLint internal, GLenum format) {
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    // Rows are tightly packed. Under GL's default alignment of 4, a one-byte-per-pixel image 5
    // wide would be read as if its rows were 8 bytes apart.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, internal, w, h, 0, format, GL_UNSIGNED_BYTE, pixels.data());
    // No mipmaps are uploaded, and the default minifying filter needs them, so the texture would
    // be incomplete without this.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    if (format == GL_RED) {
      // Reads the single channel as alpha with white colour, so coverage 255 samples as (1, 1, 1,
      // 1) and the vertex colour alone tints the text.
      const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
      glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    }
    return t;
  }

  // Joins one mesh to the shared arrays. Its indices and draw ranges count from its own start, so
  // both are shifted: with 8 vertices already stored, index 2 becomes 10. base and first must be
  // read before the arrays grow.
  void Append(const UIMesh& mesh) {
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), mesh.vertices.begin(), mesh.vertices.end());
    const auto first = static_cast<std::uint32_t>(indices_.size());
    for (std::uint32_t i : mesh.indices) indices_.push_back(base + i);
    for (const UIDraw& d : mesh.draws) {
      GLuint texture = white_;
      if (d.coverage) {
        // Uploaded from the first draw that has coverage and reused for the later ones, which
        // relies on the tags sharing one atlas.
        if (!atlas_) {
          atlas_ = Texture(std::vector<std::uint8_t>(d.coverage->pixels, d.coverage->pixels + d.coverage->width * d.coverage->height),
                           d.coverage->width, d.coverage->height, GL_R8, GL_RED);
        }
        texture = atlas_;
      }
      runs_.push_back({texture, first + d.firstIndex, static_cast<GLsizei>(d.indexCount)});
    }
  }

  // Builds a square per particle along the camera's right and up axes, so it faces the view. A
  // size of 0.08 reaches 0.04 to each side of the centre.
  void AppendParticles() {
    const Transform* eye = town_.camera->transform();
    const Vector3 right = eye->right(), up = eye->up();
    const auto first = static_cast<std::uint32_t>(indices_.size());
    for (const Particle& p : town_.snow->particles()) {
      const Vector3 across = right * (p.size * 0.5f), along = up * (p.size * 0.5f);
      const Color32 c(town_.snow->ColorOf(p));
      const auto a = static_cast<std::uint32_t>(vertices_.size());
      vertices_.push_back({p.position - across - along, {}, 0, 0, c});
      vertices_.push_back({p.position - across + along, {}, 0, 1, c});
      vertices_.push_back({p.position + across + along, {}, 1, 1, c});
      vertices_.push_back({p.position + across - along, {}, 1, 0, c});
      // Two triangles share the diagonal from corner 0 to corner 2, so four vertices serve six
      // indices.
      for (std::uint32_t k : {0u, 1u, 2u, 2u, 3u, 0u}) indices_.push_back(a + k);
    }
    // The particles' indices lie after the tags', but their run goes to the front so that the tags
    // are drawn over the snow. One run covers them all: 2,000 particles make 12,000 indices.
    runs_.insert(runs_.begin(), {white_, first, static_cast<GLsizei>(indices_.size() - first)});
  }

  // The vertex array remembers the attribute layout and the element buffer, so it must be bound
  // before them; Draw() then needs to bind only vao_.
  void Upload() {
    GLuint buffers[2] = {};
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(GLVertex)), vertices_.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(std::uint32_t)), indices_.data(),
                 GL_STATIC_DRAW);
    const auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(GLVertex), at(offsetof(GLVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(GLVertex), at(offsetof(GLVertex, normal)));
    glEnableVertexAttribArray(2);
    // Two floats are read starting at u, so v must directly follow it in GLVertex.
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(GLVertex), at(offsetof(GLVertex, u)));
    glEnableVertexAttribArray(3);
    // Normalized: a byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(GLVertex), at(offsetof(GLVertex, color)));
  }

  Town& town_;
  GLuint framebuffer_ = 0, program_ = 0, white_ = 0, atlas_ = 0, vao_ = 0;
  std::vector<GLVertex> vertices_;
  std::vector<std::uint32_t> indices_;
  std::vector<Run> runs_;
};

void Counters(benchmark::State& state) {
  state.counters["tags"] = kTags;
  state.counters["particles"] = kParticles;
}

// The engine's whole frame: the particles' fixed steps, the tags built, the camera's draws.
void BM_TownOverlayFrame(benchmark::State& state) {
  Town town;
  // Without a device the benchmark reports the reason and returns before its first direct GL call.
  if (!GraphicsDevice::Start()) return state.SkipWithError(GraphicsDevice::failureReason().c_str());
  town.engine.Frames(2);  // glyphs into the atlas, programs compiled
  for (auto _ : state) {
    Tick();
    glFinish();
  }
  Counters(state);
}
BENCHMARK(BM_TownOverlayFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_BareGLOverlay(benchmark::State& state) {
  Town town;
  if (!GraphicsDevice::Start()) return state.SkipWithError(GraphicsDevice::failureReason().c_str());
  town.engine.Frames(2);
  BareOverlay bare(town);
  // One untimed draw keeps first-use costs out of the loop. The loop never ticks the engine, so
  // the copied quads stay as they were.
  bare.Draw();
  for (auto _ : state) bare.Draw();
  Counters(state);
  state.counters["draws"] = bare.runs();
}
BENCHMARK(BM_BareGLOverlay)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
