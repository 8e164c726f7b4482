/*
 * Registers, by resource path, functions that build template objects in code. Each function
 * receives a root object and adds components, and in some cases meshes and named children, to it.
 * Register handles the text, line, checkpoint and number templates itself and leaves occluders,
 * doorways and tiles to small helpers, since the members of each of those families share one
 * layout. The paths come from Constants, so code that looks a template up has to build its path
 * from the same values.
 */
#include "plimora/space/SpaceBlueprints.h"

#include <string>

#include "engine/assets/Blueprints.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MultiLineRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/RectTransform.h"
#include "plimora/space/BlueprintModelStructure.h"
#include "plimora/space/CheckPointStructure.h"
#include "plimora/space/Constants.h"
#include "plimora/space/DoorwayStructure.h"
#include "plimora/space/LinesStructure.h"
#include "plimora/space/NumPointController.h"
#include "plimora/space/OccluderStructure.h"
#include "plimora/space/TextPanel.h"
#include "plimora/space/TextStructure.h"

namespace ZARARezaz {
namespace {

// Gives the object what it needs to be drawn: a filter that holds the mesh and a renderer that
// holds the material. Both are shared assets, so altering the mesh or material itself would show
// on other objects that use it.
void AddShape(Engine::GameObject& object, Engine::PrimitiveType type) {
  object.AddComponent<Engine::MeshFilter>()->SetSharedMesh(Engine::Primitives::SharedMesh(type));
  object.AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(Engine::Primitives::DefaultMaterial());
}

// An occluder is a shape child with a half-transparent look below it, shown only while editing.
void AddOccluder(const std::string& path, const char* shape) {
  // The builder captures the pointer and not the characters, and can run after this function has
  // returned, so shape must outlive the registration. The callers pass string literals, which last
  // for the whole program.
  Engine::Blueprints::Register(path, [shape](Engine::GameObject& root) {
    root.AddComponent<OccluderStructure>();
    // The shape string names this child and does not choose its mesh. The result is a chain of
    // three objects, for example root, "GasTank", "HalfTransparent".
    Engine::GameObject* body = Engine::GameObject::Create(shape, root.transform());
    AddShape(*body, Engine::PrimitiveType::Cube);
    Engine::GameObject* look = Engine::GameObject::Create("HalfTransparent", body->transform());
    AddShape(*look, Engine::PrimitiveType::Cube);
  });
}

// The builder captures nothing, so doorways differ just by the path they are registered under; the
// kind of door is not set on the component here.
void AddDoorway(std::string_view name) {
  Engine::Blueprints::Register(std::string(Constants::RESOURCES_DOORWAYS) + std::string(name),
                               [](Engine::GameObject& root) {
                                 root.AddComponent<DoorwayStructure>();
                                 AddShape(*Engine::GameObject::Create("Frame", root.transform()),
                                          Engine::PrimitiveType::Cube);
                               });
}

// The quad sits on the root itself, next to the structure component, and not on a child as a
// doorway's frame does.
void AddTile(std::string_view name) {
  Engine::Blueprints::Register(std::string(Constants::RESOURCES_TILESET) + std::string(name),
                               [](Engine::GameObject& root) {
                                 root.AddComponent<BlueprintModelStructure>();
                                 AddShape(root, Engine::PrimitiveType::Quad);
                               });
}

}  // namespace

void SpaceBlueprints::Register() {
  Engine::Blueprints::Register(std::string(Constants::RESOURCES_TEXT), [](Engine::GameObject& root) {
    // Comes first, so the two text components are added to an object that already has its
    // rectangle.
    root.AddComponent<Engine::RectTransform>();
    root.AddComponent<TextPanel>();
    root.AddComponent<TextStructure>();
  });
  Engine::Blueprints::Register(std::string(Constants::RESOURCES_LINES), [](Engine::GameObject& root) {
    root.AddComponent<Engine::MultiLineRenderer>();
    root.AddComponent<LinesStructure>();
  });
  Engine::Blueprints::Register(std::string(Constants::RESOURCES_CHECKPOINT), [](Engine::GameObject& root) {
    root.AddComponent<CheckPointStructure>();
    AddShape(root, Engine::PrimitiveType::Cube);
  });
  Engine::Blueprints::Register(std::string(Constants::RESOURCES_NUMPOINT), [](Engine::GameObject& root) {
    AddShape(root, Engine::PrimitiveType::Cube);
    auto* controller = root.AddComponent<NumPointController>();
    // The label is created inside the builder, so each built object gets a text child of its own,
    // and the controller's reference to it is set before the builder ends.
    controller->NumberText = Engine::GameObject::Create("NumberText", root.transform())->AddComponent<Engine::TextMesh>();
  });
  AddOccluder(std::string(Constants::RESOURCES_OCCUBE), "Cube");
  AddOccluder(std::string(Constants::RESOURCES_OCCYLINDER), "Cylinder");
  AddOccluder(std::string(Constants::RESOURCES_OCQUAD), "Quad");
  AddOccluder(std::string(Constants::RESOURCES_OCSPHERE), "Sphere");
  AddOccluder(std::string(Constants::RESOURCES_OCGASTANK), "GasTank");
  // Ten names, as many as DoorwayType has values, but in another order: GLASSES is last here and
  // Glasses is 6 there, so a position in this list is not a type number.
  for (std::string_view door :
       {Constants::SINGLE_DOOR, Constants::DOUBLE_DOOR, Constants::SLIDING_DOOR, Constants::SLIDING_DOOR_2M,
        Constants::WINDOW, Constants::ENTRANCE_SINGLE, Constants::ENTRANCE_DOUBLE, Constants::ENTRANCE_SLIDING,
        Constants::ENTRANCE_SLIDING_2M, Constants::GLASSES})
    AddDoorway(door);
  for (std::string_view tile : {Constants::FLOOR, Constants::INNER_WALL, Constants::OUTER_WALL_01, Constants::OUTER_WALL_02})
    AddTile(tile);
}

}  // namespace ZARARezaz
