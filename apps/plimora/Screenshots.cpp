#include "apps/plimora/Screenshots.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <span>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/CanvasGroup.h"
#include "plimora/core/SceneChangeManager.h"
#include "plimora/ui/NotificationPanel.h"
#include "plimora/ui/PlimoraUIManager.h"

namespace Plimora::Headless {
namespace {

// After the cameras and canvases of the frame have drawn and the end-of-frame routines have run.
constexpr int kAfterEverything = 100000;

std::string WithoutClone(std::string name) {
  if (name.ends_with("(Clone)")) name.resize(name.size() - 7);
  return name;
}

// Open when its own panel has faded all the way in (a popup without one shows at once).
bool FullyOpen(const UI::PlimoraUIPopupBase& popup) {
  const UI::NotificationPanel* panel = popup.notificationManager.get();
  const auto* group = panel ? panel->GetComponent<Engine::CanvasGroup>() : nullptr;
  return !group || group->alpha() >= 1;
}

// The screen as a display shows it: whatever alpha the drawing left, every pixel is opaque.
Engine::Texture2D OpaqueScreen() {
  const Engine::ScreenCapture::View screen = Engine::ScreenCapture::ViewScreen();
  const std::size_t count = static_cast<std::size_t>(screen.width) * screen.height;
  std::vector<Engine::Color32> pixels(count, screen.uniform);
  if (screen.pixels) pixels.assign(screen.pixels, screen.pixels + count);
  for (Engine::Color32& pixel : pixels) pixel.a = 255;
  Engine::Texture2D shot(screen.width, screen.height, Engine::TextureFormat::RGBA32, false);
  shot.LoadRawTextureData(std::span(reinterpret_cast<const std::uint8_t*>(pixels.data()), count * 4));
  return shot;
}

}  // namespace

Screenshots::~Screenshots() {
  if (sceneHandle_) Engine::SceneManager::sceneLoaded.Remove(sceneHandle_);
  if (frameHandle_) Engine::RemoveFrameHook(frameHandle_);
}

bool Screenshots::Begin() {
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  if (error) {
    std::printf("[screenshot] cannot make %s: %s\n", folder_.c_str(), error.message().c_str());
    return false;
  }
  sceneHandle_ = Engine::SceneManager::sceneLoaded.Add(
      [this](Engine::Scene scene, Engine::LoadSceneMode) { OnSceneLoaded(scene.name()); });
  frameHandle_ = Engine::AddFrameHook(Engine::FrameHook::EndOfFrame, [this] { EndOfFrame(); }, kAfterEverything);
  return true;
}

void Screenshots::OnSceneLoaded(const std::string& scene) {
  // A scene that was never at rest on the screen, such as the hop scene of a change, is passed over.
  std::erase_if(pending_, [](const Pending& shot) { return shot.popup.Id().IsNull(); });
  if (scene == SceneChangeManager::kThroughScene) return;
  pending_.push_back({scene, {}});
}

void Screenshots::Take(const std::string& name) {
  pending_.push_back({Engine::SceneManager::GetActiveScene().name() + "-" + name, {}});
}

void Screenshots::NoticeNewPopups() {
  std::vector<Engine::ObjectId> shown;
  const std::string scene = Engine::SceneManager::GetActiveScene().name();
  for (const Engine::Ref<UI::PlimoraUIPopupBase>& popup : UI::PlimoraUIManager::Instance().ActivePopups()) {
    if (!popup) continue;
    shown.push_back(popup.Id());
    if (std::find(shownPopups_.begin(), shownPopups_.end(), popup.Id()) == shownPopups_.end())
      pending_.push_back({scene + "-popup-" + WithoutClone(popup->gameObject()->name()), popup});
  }
  shownPopups_ = std::move(shown);
}

Screenshots::Verdict Screenshots::Judge(const Pending& shot) const {
  if (shot.popup.Id().IsNull()) return settle_.settled() ? Verdict::Take : Verdict::Wait;
  const UI::PlimoraUIPopupBase* popup = shot.popup.get();
  if (!popup) return Verdict::Drop;               // gone before any frame showed it whole
  if (popup->IsClosed()) return Verdict::Take;    // going away: now or never
  return settle_.settled() && FullyOpen(*popup) ? Verdict::Take : Verdict::Wait;
}

void Screenshots::EndOfFrame() {
  NoticeNewPopups();
  settle_.Step();
  std::erase_if(pending_, [this](const Pending& shot) {
    const Verdict verdict = Judge(shot);
    if (verdict == Verdict::Take) Write(shot.name);
    return verdict != Verdict::Wait;
  });
}

void Screenshots::Write(const std::string& name) {
  char order[16];
  std::snprintf(order, sizeof order, "%03d-", ++written_);
  const std::filesystem::path path = folder_ / (order + name + ".png");
  const std::vector<std::uint8_t> png = OpaqueScreen().EncodeToPNG();
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  std::printf("[screenshot] %s\n", out ? path.c_str() : ("FAILED " + path.string()).c_str());
  std::fflush(stdout);
}

}  // namespace Plimora::Headless
