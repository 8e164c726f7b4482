/*
 * Builds a showroom picture frame and swaps its dark surface for an exhibit's picture. The
 * template holds the box, the quad and the renderer reference; Awake takes the material from that
 * renderer, and Init starts a download whose callback hands the texture to SetTexture. Awake has
 * to run before the picture arrives, since without a material the texture has nowhere to go.
 */
#include "plimora/campus/ZurIduzNextwingPicture.h"

#include "engine/render/MeshFilter.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/world/TownPlaceBlueprints.h"

namespace Plimora {

void ZurIduzNextwingPicture::BuildTemplate(Engine::GameObject& root) {
  TownPlaceBlueprints::Box("Frame", root.transform(), {1.8f, 1.4f, 0.08f}, {0, 0.9f, 0.05f}, Engine::Color(0.35f, 0.27f, 0.18f));
  Engine::GameObject* surface = Engine::GameObject::Create("Picture", root.transform());
  // The quad is centred at height 1.6 and is 1.2 high, so it covers heights 1.0 to 2.2.
  surface->transform()->SetLocalPosition({0, 1.6f, 0});
  surface->transform()->SetLocalScale({1.6f, 1.2f, 1});
  surface->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Engine::Primitives::SharedMesh(Engine::PrimitiveType::Quad));
  auto dark = std::make_shared<Engine::Texture2D>(1, 1);
  dark->SetPixel(0, 0, Engine::Color(0.08f, 0.08f, 0.1f));
  dark->Apply();
  auto material = std::make_shared<Engine::Material>(Engine::Shader::Find("Unlit/Texture"));
  material->SetMainTexture(dark);
  auto* renderer = surface->AddComponent<Engine::MeshRenderer>();
  renderer->SetSharedMaterials({material});
  root.AddComponent<ZurIduzNextwingPicture>()->_renderer = renderer;
}

void ZurIduzNextwingPicture::Awake() {
  if (!_renderer) return;
  // The last material in the list is the one repainted. With an empty list _material stays null,
  // and SetTexture then only turns the surface on.
  std::vector<std::shared_ptr<Engine::Material>> materials = _renderer->materials();
  if (!materials.empty()) _material = materials.back();
}

void ZurIduzNextwingPicture::Init(const Network::ExhibitionRoomDetail& info) {
  Network::NetworkManager* network = Network::NetworkManager::Instance();
  if (!network || !info.assetFilePath || info.assetFilePath->empty()) return;
  // A relative path follows the download base; the token goes only to the backend's own origin.
  StartCoroutine(network->DownloadSetImage(*info.assetFilePath,
                                           [self = Engine::Ref<ZurIduzNextwingPicture>(this)](
                                               std::shared_ptr<Engine::Texture2D> picture) {
                                             // The frame can be destroyed while the download runs,
                                             // so the callback holds a Ref and checks it first.
                                             if (self) self->SetTexture(std::move(picture));
                                           }));
}

void ZurIduzNextwingPicture::SetTexture(std::shared_ptr<Engine::Texture> texture) {
  if (_renderer) _renderer->gameObject()->SetActive(true);
  if (_material) _material->SetMainTexture(std::move(texture));
}

}  // namespace Plimora
