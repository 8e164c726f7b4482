/*
 * Films the preview pet with a camera of its own into a texture that the RawImage shows. Awake
 * builds both once; after that OnEnable and LateUpdate aim through Frame, which also switches the
 * camera object on or off depending on whether there is a pet. The camera is a separate object, so
 * hiding or destroying the view has to deal with it explicitly.
 */
#include "plimora/companions/aichat/AINPCPetView.h"

#include "engine/core/Objects.h"
#include "engine/math/Quaternion.h"
#include "plimora/companions/Pet.h"
#include "plimora/companions/PetManager.h"
#include "plimora/companions/aichat/AINPCButtonPanel.h"

namespace Plimora {

namespace {

// The model is about a unit long and high at scale 1: this keeps it whole in the picture.
constexpr float kViewDistance = 2.6f;
constexpr float kViewHeight = 0.55f;
constexpr float kLookHeight = 0.45f;

}  // namespace

void AINPCPetView::Awake() {
  if (!image) image = gameObject()->GetComponent<Engine::RawImage>();
  // The camera stands in the world, not on the canvas.
  Engine::GameObject* lens = Engine::GameObject::Create(gameObject()->name() + "Camera");
  camera_ = lens->AddComponent<Engine::Camera>();
  camera_->SetFieldOfView(30);
  camera_->SetNearClipPlane(0.1f);
  camera_->SetFarClipPlane(20);
  camera_->SetClearFlags(Engine::CameraClearFlags::SolidColor);
  camera_->SetBackgroundColor(backdrop);
  // The mask has one bit set, so only objects on that layer are filmed.
  camera_->SetCullingMask(1 << AINPCButtonPanel::UILayerIndex);
  texture_ = std::make_shared<Engine::RenderTexture>(pixels, pixels, 24);
  camera_->SetTargetTexture(texture_);
  if (image) image->SetTexture(texture_);
  // Stays off until Frame is given a pet.
  lens->SetActive(false);
}

void AINPCPetView::OnEnable() { LateUpdate(); }

void AINPCPetView::OnDisable() {
  // Nothing is filmed behind a hidden view.
  if (camera_) camera_->gameObject()->SetActive(false);
}

void AINPCPetView::OnDestroy() {
  // Cleared only if the image still shows this texture; one set by someone else stays.
  if (image && image->texture() == texture_) image->SetTexture(nullptr);
  if (camera_) Engine::Destroy(camera_->gameObject());
}

void AINPCPetView::LateUpdate() {
  // Looked up anew on each call, so a replaced or removed preview pet is noticed.
  PetManager* pets = PetManager::GetInstance();
  Frame(pets ? pets->previewPet.get() : nullptr);
}

void AINPCPetView::Frame(const Pet* pet) {
  if (!camera_) return;
  camera_->gameObject()->SetActive(pet != nullptr);
  if (!pet) return;
  const Engine::Transform* body = pet->transform();
  const float scale = body->lossyScale().y;
  const Engine::Vector3 look = body->position() + Engine::Vector3::up() * (kLookHeight * scale);
  // Distances grow with the pet, which keeps its size in the picture: at scale 2 the eye stands
  // 5.2 in front and 1.1 up, looking at a point 0.9 up.
  const Engine::Vector3 eye =
      body->position() + body->forward() * (kViewDistance * scale) + Engine::Vector3::up() * (kViewHeight * scale);
  camera_->transform()->SetPositionAndRotation(eye, Engine::Quaternion::LookRotation(look - eye));
}

}  // namespace Plimora
