// One 1920 x 1080 frame of the town as the shipped client shows it, on the graphics device (llvmpipe
// where there is no GPU): the scene "MiboTown" built from the default bundle's layout, the client
// root's player at the spawn point in its outfit with the camera rig following it, and 20 other
// players' avatars round it, each a copy of the networked avatar template in the default outfit with
// its name tag, as a remote client shows them; the client root's canvases, the town's button row and
// the name tags are drawn as when the screen is shown. (What the network costs a client per tick is
// session_avatars'.) Beside it, in the same run, a bare GL program draws the same meshes, each with
// its colour and world matrix, with the engine's lit program into a framebuffer of its own (skinned
// meshes at rest, the UI left out). Both frames end with glFinish. The goals: the engine's frame at
// most 1.5x the bare one, and at most 33 ms.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bench/render_scene.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/realtime/NetworkPrefabTable.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/UIDrawing.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/text/Font.h"
#include "plimora/avatar/Avatar.h"
#include "plimora/avatar/AvatarNameTag.h"
#include "plimora/avatar/Player.h"
#include "plimora/core/Client.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/core/SceneChangeManager.h"
#include "plimora/session/SessionAvatarController.h"
#include "plimora/session/SessionNetworkPrefabs.h"
#include "plimora/ui/PanelBlueprints.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/UIBlueprints.h"
#include "plimora/world/MiboTownScene.h"
#include "plimora/world/SpawnSetting.h"

namespace {

using namespace Engine;

constexpr int kWidth = 1920, kHeight = 1080;
constexpr int kAvatars = 20;

void Dress(Plimora::Avatar& avatar) {
  avatar.SetHair(1);
  avatar.SetTop(1);
  avatar.SetBottoms(1);
  avatar.SetShoes(1);
}

struct Town {
  TestEngine engine{1.0 / 30};
  std::filesystem::path folder = std::filesystem::temp_directory_path() / ("plimora-town-frame-" + std::to_string(::getpid()));
  std::shared_ptr<AssetBundle> bundle;
  int avatars = 0;

  // Empty when the town stands, else what is missing.
  std::string Build() {
    Debug::SetConsoleEnabled(false);
    Screen::SetResolution(kWidth, kHeight);
    std::filesystem::create_directories(folder);
    Application::SetPersistentDataPath(folder);
    if (!PlayerPrefs::Open(folder).ok()) return "no preference store";
    Plimora::UI::UIBlueprints::Register();
    Plimora::UI::PanelBlueprints::Register();
    Plimora::UI::PlimoraUIManager::Instance().Forget();
    auto contents = BundleBuilder::ReadFolder(std::filesystem::path(PLIMORA_DEFAULT_BUNDLES) / "default");
    if (!contents.ok()) return contents.status().ToString();
    auto loaded = AssetBundle::LoadFromMemory(BundleFile::Write(*contents));
    if (!loaded.ok()) return loaded.status().ToString();
    bundle = *loaded;
    Plimora::ResourceManager::TEST_SetAssetBundle(Plimora::BundleTypes::Default, bundle);
    Plimora::MiboTownScene::Register();
    Plimora::SessionNetworkPrefabs::Register();
    Plimora::SceneChangeManager::Instance()->StartPlimora();  // a later entry: no intro
    Plimora::Client* client = Plimora::Client::Instance();
    if (!client || !client->Player()) return "no client root with a player";
    SceneManager::LoadScene(Plimora::MiboTownScene::kSceneName);
    engine.Frames(2);
    GameObject* spawn = GameObject::Find("SpawnSetting");
    if (!spawn) return "the town has no spawn point";
    // The body the signed-in user's record names, the first one here.
    client->Player()->SetAvatar(std::int32_t{1});
    if (!client->Player()->avatar) return "the player has no body";
    Dress(*client->Player()->avatar);
    client->ApplySpawnSetting(spawn->GetComponent<Plimora::SpawnSetting>());
    PlaceOthers(spawn->transform()->position());
    engine.Frames(30);  // the rig has caught up, the tags face the camera
    return avatars == kAvatars ? std::string() : "the avatars were not made";
  }

  // Two rows of ten in front of the player, each a metre and a half apart.
  void PlaceOthers(Vector3 around) {
    const GameObject* avatar = NetworkPrefabTable::Find(Plimora::Avatar::kBlueprint);
    const GameObject* tag = Blueprints::Get(Plimora::SessionAvatarController::kNameTagBlueprint);
    if (!avatar || !tag) return;
    for (int i = 0; i < kAvatars; ++i) {
      GameObject* other = Instantiate(avatar);
      other->SetActive(true);  // the template waits inactive for a spawn
      other->transform()->SetPosition(around + Vector3((i % 10 - 4.5f) * 1.5f, 0, 4.0f + 2.5f * (i / 10)));
      Dress(*other->GetComponent<Plimora::Avatar>());
      GameObject* over = Instantiate(tag, other->transform(), false);
      over->transform()->SetLocalPosition({0, 2.1f, 0});
      over->GetComponent<Plimora::AvatarNameTag>()->SetNickName("player " + std::to_string(i + 1));
      ++avatars;
    }
  }
};

// One frame of the engine, shown: its canvases drawn over the screen as a display would take it.
void Frame(Town& town) {
  town.engine.Frames(1);
  UIDrawing::PaintPendingScreen();
  glFinish();
}

// The town's meshes drawn by hand: one buffer pair per mesh, one program, the uniforms per draw in
// the order of their colours.
class BareTown {
 public:
  BareTown() {
    framebuffer_ = RenderScene::MakeFramebuffer(kWidth, kHeight);
    program_ = RenderScene::CompileProgram(ProgramFeature::Lit | ProgramFeature::OpaqueAlpha);
    const Camera* camera = Camera::main();
    const int mask = camera ? camera->cullingMask() : -1;
    for (MeshRenderer* r : FindObjectsOfType<MeshRenderer>()) {
      const MeshFilter* filter = r->GetComponent<MeshFilter>();
      if (filter && Shown(*r, mask)) Add(*r, filter->sharedMesh());
    }
    const std::size_t unskinned = draws_.size();
    for (SkinnedMeshRenderer* r : FindObjectsOfType<SkinnedMeshRenderer>())
      if (Shown(*r, mask)) Add(*r, r->sharedMesh());
    skinned_ = static_cast<int>(draws_.size() - unskinned);
    std::sort(draws_.begin(), draws_.end(), [](const Draw& a, const Draw& b) { return a.order < b.order; });
  }
  int draws() const { return static_cast<int>(draws_.size()); }
  int skinned() const { return skinned_; }

  void DrawFrame(const Camera& camera) {
    RenderScene::ClearTarget(framebuffer_, kWidth, kHeight, Color(0.5f, 0.7f, 0.9f, 1));
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glUseProgram(program_);
    const Matrix4x4 viewProj = camera.projectionMatrix() * camera.worldToCameraMatrix();
    glUniformMatrix4fv(Uniform("uViewProj"), 1, GL_FALSE, viewProj.m);
    glUniform3f(Uniform("uAmbient"), 0.2f, 0.2f, 0.2f);
    glUniform1i(Uniform("uLightCount"), 1);
    const Vector3 f = Quaternion::Euler(50, -30, 0) * Vector3::forward();
    glUniform4f(Uniform("uLightPosition"), f.x, f.y, f.z, 0);
    glUniform4f(Uniform("uLightColor"), 1, 1, 1, 1);
    glUniform4f(Uniform("uLightSpot"), f.x, f.y, f.z, -2);
    const GLint model = Uniform("uModel"), normal = Uniform("uNormalMatrix"), color = Uniform("uColor");
    for (const Draw& d : draws_) {
      glUniform4f(color, d.color.r, d.color.g, d.color.b, d.color.a);
      const Matrix4x4 world = d.transform->localToWorldMatrix();
      const Matrix4x4 n = world.inverse().transpose();
      const float normal3[9] = {n.m[0], n.m[1], n.m[2], n.m[4], n.m[5], n.m[6], n.m[8], n.m[9], n.m[10]};
      glUniformMatrix4fv(model, 1, GL_FALSE, world.m);
      glUniformMatrix3fv(normal, 1, GL_FALSE, normal3);
      glBindVertexArray(d.mesh->vao);
      glDrawElements(GL_TRIANGLES, d.mesh->indices, GL_UNSIGNED_INT, nullptr);
    }
    glFinish();
  }

 private:
  using Buffers = RenderScene::MeshBuffers;
  struct Draw {
    const Buffers* mesh;
    const Transform* transform;
    Color color;
    const void* order;  // the material: draws of one material follow each other
  };

  static bool Shown(const Renderer& r, int mask) {
    return r.enabled() && r.gameObject()->activeInHierarchy() && (mask & (1 << r.gameObject()->layer())) &&
           !r.transform()->IsChildOf(Blueprints::holder());
  }
  GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

  void Add(const Renderer& r, const std::shared_ptr<Mesh>& mesh) {
    const std::shared_ptr<Material> material = r.sharedMaterial();
    if (!mesh || mesh->vertexCount() == 0 || !material) return;
    auto [it, made] = meshes_.try_emplace(mesh.get());
    if (made) it->second = RenderScene::UploadMesh(*mesh);
    if (it->second.indices > 0) draws_.push_back({&it->second, r.transform(), material->color(), material.get()});
  }

  GLuint framebuffer_ = 0, program_ = 0;
  int skinned_ = 0;
  std::map<const Mesh*, Buffers> meshes_;
  std::vector<Draw> draws_;
};

// Both measurements share one town: a second town in one process would meet the first's
// process-wide registrations. It lives until the process ends, its engine never torn down after the
// statics it stands on; only its folder goes.
Town* SharedTown(benchmark::State& state) {
  static Town& town = *new Town;
  static const std::string problem = [] {
    std::atexit([] { std::filesystem::remove_all(town.folder); });
    if (!GraphicsDevice::Start()) return GraphicsDevice::failureReason();
    if (!Font::Default()) return Font::DefaultProblem();
    return town.Build();
  }();
  if (!problem.empty()) {
    state.SkipWithError(problem.c_str());
    return nullptr;
  }
  return &town;
}

void BM_TownFrame(benchmark::State& state) {
  Town* town = SharedTown(state);
  if (!town) return;
  Frame(*town);
  UIDrawing::TEST_TakeDrawCalls();
  for (auto _ : state) Frame(*town);
  state.counters["ui_draws"] = UIDrawing::TEST_TakeDrawCalls() / static_cast<double>(state.iterations());
  state.counters["avatars"] = town->avatars;
}
BENCHMARK(BM_TownFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_BareGLTownFrame(benchmark::State& state) {
  Town* town = SharedTown(state);
  if (!town) return;
  const Camera* camera = Camera::main();
  if (!camera) return state.SkipWithError("the town has no main camera");
  BareTown bare;
  bare.DrawFrame(*camera);
  for (auto _ : state) bare.DrawFrame(*camera);
  state.counters["draws"] = bare.draws();
  state.counters["skinned"] = bare.skinned();
}
BENCHMARK(BM_BareGLTownFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
