/*
 * Registers one builder for each sign type that has a blueprint path; a builder runs later, when
 * its prop is made, and assembles the whole sign on the given root. Sizes come from the sign's
 * layout, turned from popup pixels into world units. The builder leaves the labels empty: the
 * model it adds fills them at its first frame from the custom-name text of the EditableObject on
 * the same root.
 */
#include "plimora/education/RoadSignPropBlueprints.h"

#include <memory>
#include <string>

#include "engine/assets/Blueprints.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/TextMesh.h"
#include "plimora/editing/EditableObject.h"
#include "plimora/education/RoadNameAddressVerifier.h"
#include "plimora/education/RoadSignLayout.h"
#include "plimora/education/ThingRoadSignModel.h"
#include "plimora/world/RoadSignInteraction.h"

namespace Plimora {
namespace {

using Engine::GameObject;
using Engine::Vector3;

constexpr float kRoadSignPlateDepth = 0.06f;
// A label's points are a tenth of a unit at scale 1; at this scale a point is a thousandth.
constexpr float kRoadSignLabelScale = 0.01f;

// The size is applied as the box's scale, which would stretch children too, so the labels hang
// from the sign's root and not from the plate.
GameObject* RoadSignBox(const char* name, Engine::Transform* parent, Vector3 size, Vector3 center, Engine::Color color) {
  GameObject* box = GameObject::Create(name, parent);
  box->transform()->SetLocalPosition(center);
  box->transform()->SetLocalScale(size);
  box->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Engine::Primitives::SharedMesh(Engine::PrimitiveType::Cube));
  // A copy of the default material: colouring the shared one would tint everything else that uses
  // it.
  auto material = std::make_shared<Engine::Material>(*Engine::Primitives::DefaultMaterial());
  material->SetColor(color);
  box->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(material);
  return box;
}

// On the plate's front face, which the sign shows towards -z.
Engine::TextMesh* RoadSignLabel(const std::string& name, Engine::Transform* parent, Vector3 at, int pixelFont,
                                Engine::Color color) {
  GameObject* object = GameObject::Create(name, parent);
  object->transform()->SetLocalPosition(at);
  object->transform()->SetLocalScale(Vector3::one() * kRoadSignLabelScale);
  auto* label = object->AddComponent<Engine::TextMesh>();
  // An 80-pixel font is 0.16 world units high, about 160 points of a thousandth each; the cast
  // drops any fraction.
  label->SetFontSize(static_cast<int>(static_cast<float>(pixelFont) * RoadSignPropBlueprints::kUnitsPerPixel /
                                      (Engine::TextMesh::kUnitsPerPoint * kRoadSignLabelScale)));
  label->SetAnchor(Engine::TextAnchor::MiddleCenter);
  label->SetColor(color);
  return label;
}

void BuildRoadSignProp(GameObject& root, int signType) {
  const RoadSignLayout layout = RoadSignLayout::Of(signType);
  const float k = RoadSignPropBlueprints::kUnitsPerPixel;
  const Vector3 plate{layout.plate.x * k, layout.plate.y * k, kRoadSignPlateDepth};
  const float centerY = RoadSignPropBlueprints::kPlateBottom + plate.y / 2;
  const float top = RoadSignPropBlueprints::kPlateBottom + plate.y;
  root.AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
  // The post stands from the ground to the plate's lower edge, set back in z because the sign
  // faces -z.
  RoadSignBox("Post", root.transform(), {0.08f, RoadSignPropBlueprints::kPlateBottom, 0.08f},
              {0, RoadSignPropBlueprints::kPlateBottom / 2, kRoadSignPlateDepth}, Engine::Color(0.55f, 0.55f, 0.58f));
  RoadSignBox("Plate", root.transform(), plate, {0, centerY, 0}, layout.color);
  const bool objectAddress = signType == RoadNameAddressVerifier::RNS_InpErr_Target_FCL_ObjectAddress;
  // The model's class is fixed here; the cast further down relies on the same objectAddress
  // condition.
  RoadSignModel* model = objectAddress ? root.AddComponent<ThingRoadSignModel>() : root.AddComponent<RoadSignModel>();
  // Just off the plate's surface, at -0.035 against -0.03, so that letters and plate do not share
  // a depth.
  const float front = -kRoadSignPlateDepth / 2 - 0.005f;
  for (std::size_t i = 0; i < layout.areas.size(); ++i) {
    const RoadSignLayout::Area& area = layout.areas[i];
    // Labels and limits are pushed together and in layout order, as the model pairs both with the
    // stored lines by index.
    model->_texts.emplace_back(RoadSignLabel("Line" + std::to_string(i + 1), root.transform(),
                                             {area.at.x * k, centerY + area.at.y * k, front}, area.singleFont,
                                             Engine::Color::white()));
    model->_singleLineLimit.push_back(area.limit);
  }
  if (objectAddress) {
    // Spans 1.25 to 1.55 in height, which leaves a gap of 0.05 below the main plate.
    RoadSignBox("BottomPlate", root.transform(), {plate.x, 0.3f, kRoadSignPlateDepth},
                {0, RoadSignPropBlueprints::kPlateBottom - 0.2f, 0}, Engine::Color::white());
    static_cast<ThingRoadSignModel*>(model)->_bottomText = RoadSignLabel(
        "BottomText", root.transform(), {0, RoadSignPropBlueprints::kPlateBottom - 0.2f, front}, 26,
        Engine::Color(0.1f, 0.1f, 0.1f));
  }
  GameObject* edit = GameObject::Create(EditableObject::kEditColliderName, root.transform());
  auto* editBox = edit->AddComponent<Engine::BoxCollider>();
  // Covers post and plate in one box, from the ground to the plate's top.
  editBox->SetSize({plate.x, top, 0.3f});
  editBox->SetCenter({0, top / 2, 0});
  root.AddComponent<EditableObject>();
  GameObject* reach = GameObject::Create("Interaction", root.transform());
  auto* trigger = reach->AddComponent<Engine::BoxCollider>();
  // Reaches 0.75 past the plate on either side and 1.25 in front and behind, from the ground up to
  // 2.5.
  trigger->SetSize({plate.x + 1.5f, 2.5f, 2.5f});
  trigger->SetCenter({0, 1.25f, 0});
  trigger->SetIsTrigger(true);
  reach->AddComponent<RoadSignInteraction>();
}

}  // namespace

void RoadSignPropBlueprints::Register() {
  for (int type = 1; type <= 24; ++type) {
    const std::string_view path = RoadNameAddressVerifier::RNS_SignTypeEnumToBlueprintPath(type);
    // Type numbers have gaps, such as 5 to 10; those have no path and are skipped.
    if (path.empty()) continue;
    // The type is captured by value because the builder outlives this loop. Registering creates no
    // object.
    Engine::Blueprints::Register(PropPath(path), [type](GameObject& root) { BuildRoadSignProp(root, type); });
  }
}

}  // namespace Plimora
