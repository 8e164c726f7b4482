/*
 * Exercises the life of a service: creation on first access, survival across scene loads, and
 * removal by plain or forced clean-up. A small local service stands for those that accept any
 * clean-up, while four real managers stand for those that refuse unless forced. Because objects
 * are destroyed only at the end of a frame, the tests run one frame after a clean-up before they
 * count what is left.
 */
#include "plimora/core/ISingleton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TestEngine.h"
#include "plimora/avatar/AvatarAssetManager.h"
#include "plimora/core/CloudServicesManager.h"
#include "plimora/core/SceneChangeManager.h"
#include "plimora/session/SessionManager.h"

namespace Plimora {
namespace {

// A service of the kind most are: removed by any clean-up. Records what ran, and when.
class PlainService : public ISingleton<PlainService> {
 public:
  // Awake runs inside AddComponent, before Instance() stores the service, so GetInstance() still
  // returns null here.
  void Awake() override { awokeRegistered = GetInstance() == this; }
  void Init() override {
    ++inits;
    // Works only because registration precedes Init; otherwise this call would create another
    // service, whose Init would do the same without end.
    initSawItself = Instance() == this;
  }
  // Starts true so that a false value proves that Awake ran and found no registered service.
  bool awokeRegistered = true;
  bool initSawItself = false;
  int inits = 0;
};

class ISingletonTest : public ::testing::Test {
 protected:
  void LoadScene(const std::string& name) {
    Engine::SceneManager::Register(name, [](Engine::Scene) {});
    Engine::SceneManager::LoadScene(name);
    engine.Frames(1);
  }
  // Counts live objects rather than asking GetInstance(), so a duplicate or a leftover that is no
  // longer registered is noticed too.
  static int ObjectsNamed(const std::string& name) {
    int count = 0;
    for (auto* service : Engine::FindObjectsOfType<ISingletonBase>(true))
      count += service->gameObject()->name() == name;
    return count;
  }
  Engine::TestEngine engine;
};

TEST_F(ISingletonTest, FirstAccessMakesOneNamedServiceThatSurvivesSceneLoads) {
  LoadScene("MiboIntro");
  EXPECT_EQ(PlainService::GetInstance(), nullptr);
  EXPECT_EQ(ObjectsNamed("PlainService"), 0);

  PlainService* service = PlainService::Instance();
  ASSERT_NE(service, nullptr);
  EXPECT_FALSE(service->awokeRegistered);  // its Awake ran before it was registered
  EXPECT_TRUE(service->initSawItself);
  EXPECT_EQ(service->inits, 1);
  EXPECT_EQ(PlainService::Instance(), service);
  EXPECT_EQ(PlainService::GetInstance(), service);
  EXPECT_EQ(ObjectsNamed("PlainService"), 1);

  LoadScene("MiboLobby");
  EXPECT_EQ(PlainService::GetInstance(), service);
  // Being in the engine's persistent scene is what kept the service through the load.
  EXPECT_EQ(service->gameObject()->scene(), Engine::SceneManager::DontDestroyOnLoadScene());
}

TEST_F(ISingletonTest, CleanUpWithoutForceRemovesOnlyTheServicesThatAllowIt) {
  // The accessors are static members of unrelated types, so each case wraps them in functions that
  // return the common base, and one loop can treat them alike.
  struct Case {
    const char* name;
    std::function<ISingletonBase*()> make;
    std::function<ISingletonBase*()> live;
    bool refuses;
  };
  const Case cases[] = {
      {"SceneChangeManager", [] { return SceneChangeManager::Instance(); },
       [] { return SceneChangeManager::GetInstance(); }, true},
      {"CloudServicesManager", [] { return CloudServicesManager::Instance(); },
       [] { return CloudServicesManager::GetInstance(); }, true},
      {"SessionManager", [] { return SessionManager::Instance(); }, [] { return SessionManager::GetInstance(); }, true},
      {"AvatarAssetManager", [] { return AvatarAssetManager::Instance(); },
       [] { return AvatarAssetManager::GetInstance(); }, true},
      {"PlainService", [] { return PlainService::Instance(); }, [] { return PlainService::GetInstance(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ISingletonBase* first = c.make();
    // CleanUp returns true when the service removed itself, so a refusing service must answer
    // false here.
    EXPECT_EQ(first->CleanUp(false), !c.refuses);
    engine.Frames(1);
    if (c.refuses) {
      EXPECT_EQ(c.live(), first);
      // A refusal must leave the registration intact too, or this access would create a second
      // service.
      EXPECT_EQ(c.make(), first);
    } else {
      EXPECT_EQ(c.live(), nullptr);
      EXPECT_EQ(ObjectsNamed(c.name), 0);
      // This access also gives the forced clean-up below a live service to remove; without it
      // live() would still be null.
      EXPECT_NE(c.make(), nullptr);  // a fresh one
    }
    EXPECT_TRUE(c.live()->CleanUp(true));
    engine.Frames(1);
    EXPECT_EQ(c.live(), nullptr);
    EXPECT_EQ(ObjectsNamed(c.name), 0);
  }
}

TEST_F(ISingletonTest, TheStartScenesCleanUpKeepsTheRefusingServices) {
  SceneChangeManager::Instance();
  CloudServicesManager::Instance();
  SessionManager::Instance()->Empty();
  AvatarAssetManager::Instance();
  PlainService::Instance();
  // The base CleanUp only schedules the destruction for the end of the frame, so the pointers in
  // this list stay valid while the loop runs.
  for (ISingletonBase* service : Engine::FindObjectsOfType<ISingletonBase>()) service->CleanUp(false);
  engine.Frames(1);
  std::vector<std::string> left;
  for (ISingletonBase* service : Engine::FindObjectsOfType<ISingletonBase>())
    left.push_back(service->gameObject()->name());
  // Sorted so that the comparison does not depend on the order in which the engine finds the
  // objects.
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"AvatarAssetManager", "CloudServicesManager", "SceneChangeManager",
                                            "SessionManager"}));
}

TEST_F(ISingletonTest, ForcedCleanUpOfAServiceThatIsNotLiveDoesNothing) {
  // CleanUpInstance looks the service up with GetInstance(), so cleaning up an absent service does
  // not create one first.
  SessionManager::CleanUpInstance();
  EXPECT_EQ(SessionManager::GetInstance(), nullptr);
  EXPECT_EQ(ObjectsNamed("SessionManager"), 0);

  SessionManager* session = SessionManager::Instance();
  // A Ref reads as null once its object is destroyed, so the carrier can still be checked after
  // the frame, when a raw pointer would dangle.
  Engine::Ref<Engine::GameObject> carrier = session->gameObject();
  SessionManager::CleanUpInstance();
  EXPECT_EQ(SessionManager::GetInstance(), nullptr);
  EXPECT_TRUE(carrier);  // gone at the end of the frame
  engine.Frames(1);
  EXPECT_FALSE(carrier);
}

}  // namespace
}  // namespace Plimora
