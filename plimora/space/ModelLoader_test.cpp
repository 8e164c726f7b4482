/*
 * Runs the model loader against small OBJ texts written to the fixture's folder and checks the
 * scene objects it leaves behind. Tests of a whole import build a loader on a scaled object under
 * a moved, turned parent, pass it a path and options, then look at the root object kept in the
 * loader's context. The hidden camera test skips the file and gives ResetForInteraction a
 * hierarchy made by hand. LoadNoThread has finished its work when it returns, so results are
 * checked straight after the call.
 */
#include "plimora/space/ModelLoader.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "plimora/space/LoadContext.h"
#include "plimora/space/ModelData.h"
#include "plimora/space/SpaceTesting.h"
#include "plimora/space/UtilHierarchy.h"

namespace ZARARezaz {
namespace {

using Engine::Vector3;

// Leaves room for the float rounding that the parent's 90 degree turn and the scale of 2 bring
// into world positions.
constexpr float kNear = 1e-4f;

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, kNear);
  EXPECT_NEAR(actual.y, expected.y, kNear);
  EXPECT_NEAR(actual.z, expected.z, kNear);
}

class ModelLoaderTest : public Testing::SpaceTest {
 protected:
  // A loader on an object that is neither at the world origin nor at its parent's.
  ModelLoader* Loader() {
    Engine::GameObject* parent = Engine::GameObject::Create("Layer");
    parent->transform()->SetPosition(Vector3(5, 0, 5));
    // With the turn here and the scale below, local and world values differ, so a loader that
    // mixed up the two spaces would miss the expected numbers.
    parent->transform()->SetRotation(Engine::Quaternion::Euler(0, 90, 0));
    Engine::GameObject* object = Engine::GameObject::Create("Chair", parent->transform());
    object->transform()->SetLocalPosition(Vector3(1, 0, 0));
    object->transform()->SetLocalScale(Vector3(2, 2, 2));
    return object->AddComponent<ModelLoader>();
  }
  std::string Model(const std::string& text) {
    const std::filesystem::path file = folder.path() / "chair.obj";
    WriteFile(file, text);
    return file.string();
  }
  // A triangle whose box is centred two units off the file's origin.
  static constexpr const char* kOffCentre = "o Seat\nv 1 0 0\nv 3 0 0\nv 2 1 0\nf 1 2 3\n";
};

TEST_F(ModelLoaderTest, TheModelIsCentredOnTheLoaderWithABoxColliderThere) {
  ModelLoader* loader = Loader();
  // Taken before the load, because centring has to move the model and leave the loader where it
  // was.
  const Vector3 where = loader->transform()->position();
  // An ASSERT, since the lines below dereference what only a successful load creates.
  ASSERT_TRUE(loader->LoadNoThread(Model(kOffCentre), std::make_shared<ModelData>(false, true)).ok());

  Engine::GameObject* model = loader->_assetLoaderContext->rootGameObject();
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->transform()->parent(), loader->transform());
  // The file's box runs from 1 to 3 in x and 0 to 1 in y, so its centre is (2, 0.5, 0). The import
  // mirrors x, which makes it (-2, 0.5, 0), and the model is shifted by the negative of that.
  ExpectNear(model->transform()->localPosition(), Vector3(2, -0.5f, 0));
  ExpectNear(model->GetComponentInChildren<Engine::Renderer>()->bounds().center, where);
  auto* box = loader->GetComponent<Engine::BoxCollider>();
  ASSERT_NE(box, nullptr);
  ExpectNear(box->center(), Vector3(0, 0, 0));
  // The extents are 3 - 1 = 2 and 1 - 0 = 1, and the triangle is flat in z. The size is in the
  // loader's local space, so its scale of 2 is not multiplied in.
  ExpectNear(box->size(), Vector3(2, 1, 0));
  EXPECT_TRUE(box->enabled());
  ExpectNear(loader->transform()->position(), where);
  ExpectNear(loader->transform()->localScale(), Vector3(2, 2, 2));
}

TEST_F(ModelLoaderTest, OptionsOfTheLoadShowInTheModel) {
  auto context = std::make_shared<LoadContext>("", "", "", nullptr, LoadType::VR, std::nullopt, nullptr, nullptr,
                                               nullptr, false, true);
  ModelLoader* loader = Loader();
  loader->loadContext = context;
  ASSERT_TRUE(loader->LoadNoThread(Model(kOffCentre), std::make_shared<ModelData>(false, false)).ok());
  Engine::GameObject* model = loader->_assetLoaderContext->rootGameObject();
  // The collider is added even when the options turn it off; it is merely disabled, so
  // GetComponent still finds it.
  EXPECT_FALSE(loader->GetComponent<Engine::BoxCollider>()->enabled());
  EXPECT_FALSE(model->activeSelf());
  // With this context a finished import stays inactive until the anchor is reported.
  loader->OnAnchored();
  EXPECT_TRUE(model->activeSelf());
}

// Some model files carry their default camera as a node of this name.
TEST_F(ModelLoaderTest, TheModelsDefaultCameraIsHidden) {
  Engine::GameObject* model = Engine::GameObject::Create("Model");
  Engine::GameObject* seat = Engine::GameObject::Create("Seat", model->transform());
  seat->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Engine::Primitives::SharedMesh(Engine::PrimitiveType::Cube));
  seat->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(Engine::Primitives::DefaultMaterial());
  // A bare object without a camera component, so only its name can mark it as the one to hide.
  Engine::GameObject* camera = Engine::GameObject::Create("기본 카메라", model->transform());
  ModelLoader* loader = Loader();
  ASSERT_TRUE(loader->ResetForInteraction(*model).ok());
  EXPECT_FALSE(camera->activeSelf());
  EXPECT_TRUE(seat->activeSelf());
}

TEST_F(ModelLoaderTest, AFailedImportIsLoggedAndReportedToTheLoad) {
  int progress = 0;
  auto context = std::make_shared<LoadContext>("", "", "", nullptr, LoadType::VR, std::nullopt, nullptr,
                                               [&](LoadContext&) { ++progress; }, nullptr);
  // Raises the count by hand, as ModelStructure::LoadAction does before it starts a loader; the
  // failed import must bring it back to 0.
  context->AddPending();
  ModelLoader* loader = Loader();
  loader->loadContext = context;
  bool completed = false;
  loader->OnLoadComplete = [&] { completed = true; };
  Engine::LogCapture log;
  EXPECT_FALSE(loader->LoadNoThread(Model("this is no model"), std::make_shared<ModelData>()).ok());
  EXPECT_TRUE(log.Contains(Engine::LogType::Error, "An error ocurred while loading your Model: "));
  // A failure reaches the load through the context's progress callback, called once, and not
  // through OnLoadComplete.
  EXPECT_FALSE(completed);
  EXPECT_EQ(progress, 1);
  EXPECT_EQ(context->progressCount, 0);
}

}  // namespace
}  // namespace ZARARezaz
