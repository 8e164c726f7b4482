// The photo stage: far below the world so its camera sees only the stage, with the background sheet
// behind the avatar and the handle in front of it.
#include "engine/assets/Blueprints.h"
#include "plimora/media/AvatarStageBlueprint.h"
#include "plimora/photo/MiboPhotoAvatarArea.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

constexpr Engine::Vector3 kStageOrigin{0, -500, 0};

}  // namespace

void MiboPhotoAvatarArea::RegisterBlueprint() {
  if (!Engine::Blueprints::IsRegistered(kBlueprint)) Engine::Blueprints::Register(kBlueprint, &BuildTemplate);
}

void MiboPhotoAvatarArea::BuildTemplate(Engine::GameObject& root) {
  root.transform()->SetPosition(kStageOrigin);
  auto* area = root.AddComponent<MiboPhotoAvatarArea>();
  area->renderTextureCamera = AvatarStageBlueprint::BuildCamera(root, Engine::Color(0.85f, 0.9f, 0.95f, 1));
  area->backgroundImage = UI::UIBuild::Fill(*AvatarStageBlueprint::BuildSheet(root, "Background", 1.5f),
                                            Engine::Color::white());
  area->handleObject = AvatarStageBlueprint::BuildHandle(root, area->buttons, Engine::Vector3::zero(), {0, 90, -60});
}

}  // namespace Plimora
