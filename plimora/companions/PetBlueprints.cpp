#include "plimora/companions/PetBlueprints.h"

#include "engine/assets/Blueprints.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "plimora/companions/Beanhall.h"
#include "plimora/companions/PetAnimationClipObject.h"
#include "plimora/companions/PetDataGroup.h"
#include "plimora/companions/PetDecorationData.h"
#include "plimora/companions/PetUI.h"

namespace Plimora {
namespace {

// In front of the owner and the pet, facing them: the root stands on the owner, turned as its body.
void BuildPetPhotoCamera(Engine::GameObject& root) {
  Engine::GameObject* lens = Engine::GameObject::Create("Camera", root.transform());
  lens->transform()->SetLocalPosition({0, 0.9f, 2.2f});
  lens->transform()->SetLocalRotation(Engine::Quaternion::Euler(10, 180, 0));
  lens->AddComponent<Engine::Camera>()->SetEnabled(false);
}

}  // namespace

void PetBlueprints::Register() {
  PetDecorationData::Register();
  PetAnimationClipObject::Register();
  PetDataGroup::Register();
  Beanhall::RegisterTalks();
  if (!Engine::Blueprints::IsRegistered(PetUI::kPhotoCameraBlueprint))
    Engine::Blueprints::Register(PetUI::kPhotoCameraBlueprint, &BuildPetPhotoCamera);
}

}  // namespace Plimora
