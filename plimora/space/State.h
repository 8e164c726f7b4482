// State and its kinds: what is placed in a space, the entries of a SpaceLayer: texts, pictures,
// videos, asset-bundle objects, markers, paths, lines, occluders, models, point sets, empty parents,
// doorways and furniture objects (dialog and light states are declared but never stored). Plain
// records owned by shared_ptr (later shared with the scene component built from them); main thread.
// A kind with only a named constructor in the model gets a parameterless one here that leaves every
// field at zero, which is what a reader starts from.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "plimora/space/AssetBundleData.h"
#include "plimora/space/BlueprintlModelExtend.h"
#include "plimora/space/CreatorAssetInfoExpansion.h"
#include "plimora/space/Material.h"
#include "plimora/space/ModelData.h"
#include "plimora/space/RecordJson.h"
#include "plimora/space/ResourceData.h"
#include "plimora/space/SpaceTypes.h"
#include "plimora/space/Transform.h"

namespace ZARARezaz {

// The signatures below name it just as the target of a shared_ptr, so a declaration is enough;
// code that creates or reads a context needs its full definition.
class LoadContext;

// Has two starting points. The default constructor gives a new state its own transform and makes
// it active; the ZeroInit one leaves the transform null and active false. Code that handles a
// record made for reading must therefore expect a null transform.
struct State {
  std::string name;
  std::shared_ptr<Transform> transform;
  bool active = false;

  State() : transform(std::make_shared<Transform>()), active(true) {}
  // Works through the member initializers alone, so a new field needs an initializer that means
  // zero.
  explicit State(ZeroInit) {}
  virtual ~State() = default;
  // A copy is shallow: both states point to the same Transform, and moving one moves the other.
  // Since the copy operations and the destructor are declared, no move operations are generated,
  // and a moved State is copied as well.
  State(const State&) = default;
  State& operator=(const State&) = default;

  // Tells which kind stands behind a State pointer, so code can choose the right cast and
  // Instantiate. A kind that does not override it reports None.
  virtual StateType GetType() const { return StateType::None; }

 protected:
  // Runs the default constructor first, so a named state starts active and with a transform. The
  // parameter hides the member, hence this->name.
  explicit State(std::string name) : State() { this->name = std::move(name); }
};
// The JSON keys follow the field names, so renaming a field changes the file format, and a new
// field has to be added to this list as well as to the struct.
PLIMORA_JSON_RECORD(State, name, transform, active)

struct Text : State {
  Engine::Vector2 sizeDelta;
  std::string text;
  std::string font;          // a font asset under "Font/"
  // The flags add up: bold and underlined text is 1 + 4 = 5.
  std::int32_t fontStyle = 0;  // bold 1, italic 2, underline 4, ... subscript 256, highlight 512
  float fontSize = 0;
  float outlineSize = 0;
  float lineSpacing = 0;
  // The two ranges do not overlap, so the parts can be separated again: horizontal 2 with vertical
  // 512 is stored as 514, and 514 & 255 gives back the 2.
  std::int32_t alignment = 0;  // a horizontal flag (1 to 32) plus a vertical one (256 to 8192)
  Engine::Color colorText;
  Engine::Color colorOutline;

  Text() : State(ZeroInit{}) {}
  // Sets just the size, to 1 by 1; fontSize, for one, stays 0 until the caller fills it in.
  explicit Text(std::string name) : State(std::move(name)), sizeDelta(1, 1) {}
  StateType GetType() const override { return StateType::Text; }
  // Static, and given the shared_ptr instead of using this, so that the component built from the
  // record can hold the same record. Not being virtual, it has to be called on the concrete kind.
  static Engine::GameObject* Instantiate(const std::shared_ptr<Text>& text, Engine::Transform* parent);
};
// The base is passed as an argument, so its own fields are not listed again.
PLIMORA_JSON_RECORD_DERIVED(Text, State, sizeDelta, text, font, fontStyle, fontSize, outlineSize, lineSpacing,
                            alignment, colorText, colorOutline)

struct Image : State {
  // Null after either constructor: naming an image does not create its data, so the caller has to
  // attach it.
  std::shared_ptr<ResourceData> data;

  Image() : State(ZeroInit{}) {}
  explicit Image(std::string name) : State(std::move(name)) {}
  StateType GetType() const override { return StateType::Image; }
  static Engine::GameObject* Instantiate(const std::shared_ptr<Image>& image, const std::filesystem::path& folder, Engine::Transform* parent);
};
PLIMORA_JSON_RECORD_DERIVED(Image, State, data)

struct Video : State {
  std::shared_ptr<ResourceData> data;
  bool playOnAwake = false;
  bool isLooping = false;

  Video() : State(ZeroInit{}) {}
  explicit Video(std::string name) : State(std::move(name)) {}
  StateType GetType() const override { return StateType::Video; }
  static Engine::GameObject* Instantiate(const std::shared_ptr<Video>& video, const std::filesystem::path& folder, Engine::Transform* parent);
};
PLIMORA_JSON_RECORD_DERIVED(Video, State, data, playOnAwake, isLooping)

struct Dialog : State {
  std::string msg;
};
// Dialog has a record, but its three kinds below declare none, so their action strings have no
// codec here.
PLIMORA_JSON_RECORD_DERIVED(Dialog, State, msg)
struct DialogOK : Dialog {
  std::string actionOK;
};
struct DialogYesNo : Dialog {
  std::string actionYes, actionNo;
};
struct DialogYesNoCancel : Dialog {
  std::string actionYes, actionNo, actionCancel;
};

// The lights, like the dialogs, declare no constructor and do not override GetType. One made by
// default is therefore active, has a transform, and reports None although StateType has numbers
// for these kinds.
struct Light : State {
  Engine::Vector3 color;
  std::int32_t intensity = 0;
  std::int32_t shadows = 0;  // none 0, hard 1, soft 2
};
PLIMORA_JSON_RECORD_DERIVED(Light, State, color, intensity, shadows)
struct LightDirection : Light {
  std::int32_t direction = 0;
};
struct LightPoint : Light {
  std::int32_t range = 0;
};
struct LightSpot : Light {
  std::int32_t range = 0;
};

struct AssetBundleState : State {
  std::shared_ptr<AssetBundleData> data;

  AssetBundleState() : State(ZeroInit{}) {}
  // Unlike the other kinds here that hold data, a named one creates it at once, so the caller can
  // fill it in directly. The constructor used for reading leaves it null.
  explicit AssetBundleState(std::string name) : State(std::move(name)), data(std::make_shared<AssetBundleData>()) {}
  StateType GetType() const override { return StateType::AssetBundle; }
  // Queues the object on the parent's AssetBundleStructureBuilder; it arrives later (null now).
  static Engine::GameObject* Instantiate(const std::shared_ptr<AssetBundleState>& state, const std::shared_ptr<LoadContext>& context, Engine::Transform* parent);
};
PLIMORA_JSON_RECORD_DERIVED(AssetBundleState, State, data)

// Tied to a cell-space object by a path of four parts joined by ">".
struct CellSpacePoint : State {
  // For example, "a>b>c>d" splits at its three dividers into four parts. A name that itself
  // contains ">" would add a fifth and spoil the address.
  std::string fullHierarchy;

  CellSpacePoint() : State(ZeroInit{}) {}
  explicit CellSpacePoint(std::string name) : State(std::move(name)) {}
  StateType GetType() const override { return StateType::CellSpacePoint; }
  static Engine::GameObject* Instantiate(const std::shared_ptr<CellSpacePoint>& point, Engine::Transform* parent);
};
PLIMORA_JSON_RECORD_DERIVED(CellSpacePoint, State, fullHierarchy)

// A path between two sibling states, each addressed as child index and name joined by ">".
struct Transition : State {
  std::vector<Engine::Vector3> points;
  // For example, "2>Door" is the child at index 2 with the name Door. The index is a position
  // among the siblings, so inserting a state before that child makes a stored address out of date.
  std::string fullHierarchyStart;
  std::string fullHierarchyEnd;

  Transition() : State(ZeroInit{}) {}
  explicit Transition(std::string name) : State(std::move(name)) {}
  StateType GetType() const override { return StateType::Transition; }
  static Engine::GameObject* Instantiate(const std::shared_ptr<Transition>& transition, Engine::Transform* parent);
};
PLIMORA_JSON_RECORD_DERIVED(Transition, State, points, fullHierarchyStart, fullHierarchyEnd)

struct Lines : State {
  float LineWidth = 0;
  Engine::Color LineColor;
  std::vector<Engine::Vector3> LineVertices;
  float LightFactor = 0;

  Lines() : State(ZeroInit{}) {}
  // New lines start 30 wide, opaque black and with a light factor of 0.5. These defaults do not
  // apply to a record made for reading, whose width and factor start at 0.
  explicit Lines(std::string name) : State(std::move(name)), LineWidth(30), LineColor(0, 0, 0, 1), LightFactor(0.5f) {}
  StateType GetType() const override { return StateType::Lines; }
  static Engine::GameObject* Instantiate(const std::shared_ptr<Lines>& lines, Engine::Transform* parent);
};
PLIMORA_JSON_RECORD_DERIVED(Lines, State, LineWidth, LineColor, LineVertices, LightFactor)

struct Occluder : State {
  std::shared_ptr<Material> occluderMat;
  // Cube is 0, so this default agrees with the zero start that the constructor for reading
  // promises.
  OccluderType type = OccluderType::Cube;

  Occluder() : State(ZeroInit{}) {}
  explicit Occluder(std::string name) : State(std::move(name)) {}
  StateType GetType() const override { return StateType::Occluder; }
  static Engine::GameObject* Instantiate(const std::shared_ptr<Occluder>& occluder, Engine::Transform* parent);
};
PLIMORA_JSON_RECORD_DERIVED(Occluder, State, occluderMat, type)

struct CheckPoint : State {
  // No constructor is declared, so a default-made CheckPoint goes through State() and, unlike its
  // neighbours, starts active and with a transform.
  std::string checkPointName;

  StateType GetType() const override { return StateType::CheckPoint; }
  static Engine::GameObject* Instantiate(const std::shared_ptr<CheckPoint>& checkPoint, Engine::Transform* parent);
};
PLIMORA_JSON_RECORD_DERIVED(CheckPoint, State, checkPointName)

struct Model : State {
  // Both pointers are null after either constructor and are set separately, so having one does not
  // mean having the other.
  std::shared_ptr<ResourceData> data;
  std::shared_ptr<ModelData> modelData;

  Model() : State(ZeroInit{}) {}
  explicit Model(std::string name) : State(std::move(name)) {}
  StateType GetType() const override { return StateType::Model; }
  static Engine::GameObject* Instantiate(const std::shared_ptr<Model>& model, const std::shared_ptr<LoadContext>& context, Engine::Transform* parent);
};
PLIMORA_JSON_RECORD_DERIVED(Model, State, data, modelData)

struct NumPoint : State {
  std::shared_ptr<ResourceData> data;
  std::shared_ptr<NumPointData> numPointData;

  NumPoint() : State(ZeroInit{}) {}
  explicit NumPoint(std::string name) : State(std::move(name)) {}
  StateType GetType() const override { return StateType::NumPoint; }
  static Engine::GameObject* Instantiate(const std::shared_ptr<NumPoint>& numPoint, const std::shared_ptr<LoadContext>& context, Engine::Transform* parent);
};
PLIMORA_JSON_RECORD_DERIVED(NumPoint, State, data, numPointData)

// An empty parent node; `t` is a second transform that nothing sets or reads.
struct ParentTransform : State {
  std::shared_ptr<Transform> t;

  ParentTransform() : State(ZeroInit{}) {}
  explicit ParentTransform(std::string name) : State(std::move(name)) {}
  StateType GetType() const override { return StateType::ParentTransform; }
  static Engine::GameObject* Instantiate(const std::shared_ptr<ParentTransform>& node, const std::shared_ptr<LoadContext>& context, Engine::Transform* parent);
};
PLIMORA_JSON_RECORD_DERIVED(ParentTransform, State, t)

struct Doorway : State {
  // Picks the door within the kind and is separate from GetType: a double entrance has type 7
  // here, while GetType gives 19 for any doorway. The default, SingleDoor, is 0.
  DoorwayType type = DoorwayType::SingleDoor;
  std::shared_ptr<BlueprintlModelExtend> blueprintlModelExtend;

  Doorway() : State(ZeroInit{}) {}
  explicit Doorway(std::string name) : State(std::move(name)) {}
  StateType GetType() const override { return StateType::Doorway; }
  static Engine::GameObject* Instantiate(const std::shared_ptr<Doorway>& doorway, Engine::Transform* parent);
};
PLIMORA_JSON_RECORD_DERIVED(Doorway, State, type, blueprintlModelExtend)

// A furniture object; its name is the template name.
struct BlueprintObject : State {
  // Null unless the caller attaches one, even on a named object, so check it before reading asset
  // details.
  std::shared_ptr<CreatorAssetInfoExpansion> creatorAssetInfoExpansion;

  BlueprintObject() : State(ZeroInit{}) {}
  // The name passed here, such as "MinimalSofa", selects the template, so it is not a free label:
  // changing it changes which object is meant.
  explicit BlueprintObject(std::string name) : State(std::move(name)) {}
  StateType GetType() const override { return StateType::BlueprintObject; }
  static Engine::GameObject* Instantiate(const std::shared_ptr<BlueprintObject>& object, Engine::Transform* parent);
};
PLIMORA_JSON_RECORD_DERIVED(BlueprintObject, State, creatorAssetInfoExpansion)

}  // namespace ZARARezaz
