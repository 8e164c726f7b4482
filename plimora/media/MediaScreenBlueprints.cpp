/*
 * Builds the object tree shared by the two kinds of media screen, registers it as two blueprints
 * and sets up the copies made from them. The kinds differ only in the component that a callback
 * adds. In the tree the screen object is inactive; SetSlot or SetExhibit fills in a copy's fields
 * and then activates it, so the screen starts with its slot known. Register has to run before
 * either Make method, which look the blueprints up by name.
 */
#include "plimora/media/MediaScreenBlueprints.h"

#include <charconv>
#include <memory>

#include "engine/assets/Blueprints.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Objects.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/video/LinkPlayer.h"
#include "engine/video/VideoPlayer.h"
#include "plimora/media/ExhibitionMediaScreen.h"
#include "plimora/media/MediaScreen.h"

namespace Plimora {
namespace {

// Reads leading digits and falls back to 0: "12" gives 12, "7x" gives 7, and "abc" or a number too
// large for 32 bits gives 0, because from_chars leaves the value untouched on failure.
std::int32_t BlueprintFieldNumber(std::string_view text) {
  std::int32_t value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// Walks from the root to the panel and then the screen object by the names BuildScreen gave them.
// A missing step, or a screen of the other kind, gives null.
template <class Screen>
Screen* BlueprintScreenOf(Engine::GameObject& made) {
  Engine::Transform* panel = made.transform()->Find(MediaScreenBlueprints::kPanelName);
  Engine::Transform* object = panel ? panel->Find(MediaScreenBlueprints::kScreenName) : nullptr;
  return object ? object->gameObject()->GetComponent<Screen>() : nullptr;
}

}  // namespace

void MediaScreenBlueprints::BuildScreen(Engine::GameObject& root, AddScreen add) {
  Engine::GameObject* panel = Engine::GameObject::Create(kPanelName, root.transform());
  panel->transform()->SetLocalPosition({0, 1, 0});
  panel->transform()->SetLocalScale({2, 1, 1});
  panel->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Engine::Primitives::SharedMesh(Engine::PrimitiveType::Quad));
  auto frame = std::make_shared<Engine::Material>(Engine::Shader::Find("Standard"));
  frame->SetColor(Engine::Color(0.15f, 0.15f, 0.15f));
  auto picture = std::make_shared<Engine::Material>(Engine::Shader::Find("Standard"));
  auto dark = std::make_shared<Engine::Texture2D>(1, 1);
  dark->SetPixel(0, 0, Engine::Color(0.05f, 0.05f, 0.05f));
  dark->Apply();
  picture->SetMainTexture(dark);
  // The picture material has to be last, because MediaScreenBase::Awake takes the last one as its
  // drawing surface. The panel is also the screen object's parent, which is where Awake looks for
  // the renderer.
  panel->AddComponent<Engine::MeshRenderer>()->SetSharedMaterials({frame, picture});

  Engine::GameObject* object = Engine::GameObject::Create(kScreenName, panel->transform());
  // Switched off before components are added, so that the screen doesn't start with its default
  // slot.
  object->SetActive(false);
  // This player sits on the screen's own object, because Awake looks for it there.
  object->AddComponent<Engine::VideoPlayer>()->SetPlayOnAwake(false);
  // The link player gets a child object of its own, so SetVideo and StopVideo can switch it on and
  // off without disabling the screen.
  Engine::GameObject* linkObject = Engine::GameObject::Create("Link", object->transform());
  auto* link = linkObject->AddComponent<Engine::LinkPlayer>();
  auto* linkSound = linkObject->AddComponent<Engine::VideoPlayer>();
  linkSound->SetPlayOnAwake(false);
  link->SetAudioPlayer(linkSound);
  link->SetAudioSource(linkObject->AddComponent<Engine::AudioSource>());
  // The link player is assigned while the object is still inactive, as Awake connects it to the
  // picture player and takes its audio source.
  add(*object)->youtubePlayer = Engine::Ref<Engine::LinkPlayer>(link);
}

void MediaScreenBlueprints::Register() {
  Engine::Blueprints::Register(kMediaScreen, [](Engine::GameObject& root) {
    BuildScreen(root, [](Engine::GameObject& object) -> MediaScreenBase* { return object.AddComponent<MediaScreen>(); });
  });
  Engine::Blueprints::Register(kExhibitionMediaScreen, [](Engine::GameObject& root) {
    BuildScreen(root, [](Engine::GameObject& object) -> MediaScreenBase* {
      return object.AddComponent<ExhibitionMediaScreen>();
    });
  });
}

MediaScreen* MediaScreenBlueprints::MakeMediaScreen(Engine::Transform* parent, SpaceState space,
                                                    std::int32_t screenNo) {
  Engine::GameObject* made = Engine::Instantiate(Engine::Blueprints::Get(kMediaScreen), parent, false);
  return SetSlot(*made, space, screenNo);
}

ExhibitionMediaScreen* MediaScreenBlueprints::MakeExhibitionScreen(Engine::Transform* parent, ExhibitionType type,
                                                                   std::int32_t sortNo, bool keepPlaying) {
  Engine::GameObject* made = Engine::Instantiate(Engine::Blueprints::Get(kExhibitionMediaScreen), parent, false);
  return SetExhibit(*made, type, sortNo, keepPlaying);
}

MediaScreen* MediaScreenBlueprints::SetSlot(Engine::GameObject& made, SpaceState space, std::int32_t screenNo) {
  MediaScreen* screen = BlueprintScreenOf<MediaScreen>(made);
  // An object without a media screen is left as it is, and the caller gets null.
  if (!screen) return nullptr;
  screen->spaceState = space;
  screen->screenNo = screenNo;
  // Activation comes last, since MediaScreen::Awake copies the slot into the base class and builds
  // the cache folder from it.
  screen->gameObject()->SetActive(true);
  return screen;
}

ExhibitionMediaScreen* MediaScreenBlueprints::SetExhibit(Engine::GameObject& made, ExhibitionType type,
                                                         std::int32_t sortNo, bool keepPlaying) {
  ExhibitionMediaScreen* screen = BlueprintScreenOf<ExhibitionMediaScreen>(made);
  if (!screen) return nullptr;
  screen->exhibitionType = type;
  screen->exhibitionMediaAssetSortNo = sortNo;
  screen->checkAlwaysVideoPlay = keepPlaying;
  // As with SetSlot, the fields are written before the object is switched on.
  screen->gameObject()->SetActive(true);
  return screen;
}

void MediaScreenBlueprints::ApplyFields(Engine::GameObject& made, const Engine::PlaceNode& node) {
  // Only media screens take their slot from a place node; exhibition screens pass through
  // unchanged.
  if (node.blueprint != kMediaScreen) return;
  // A screenNo field of "3" selects slot 3, while text that isn't a number selects 0.
  SetSlot(made, static_cast<SpaceState>(BlueprintFieldNumber(node.Field("spaceState"))),
          BlueprintFieldNumber(node.Field("screenNo")));
}

}  // namespace Plimora
