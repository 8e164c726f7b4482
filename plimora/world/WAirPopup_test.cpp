/*
 * Drives the popup inside a running session: one test reads the list in four scenes, the other
 * clicks each destination and times the move that follows. Both go through Enter and Open, so each
 * case begins in a settled scene with its items already made.
 */
#include "plimora/world/WAirPopup.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/UIDriver.h"
#include "plimora/core/SceneChangeManager.h"
#include "plimora/session/SessionTesting.h"

namespace Plimora {
namespace {

class WAirPopupTest : public Testing::SessionTest {
 protected:
  void SetUp() override {
    WAirPopup::RegisterTemplate();  // listed when the UI manager is made
    SessionTest::SetUp();
  }
  // An ASSERT in a helper leaves only the helper, so callers wrap this in ASSERT_NO_FATAL_FAILURE
  // to stop the test as well.
  void Enter(const std::string& scene) {
    if (Active() != scene) Engine::SceneManager::LoadScene(scene);
    // A move before leaves the loading picture fading out over the screen.
    ASSERT_TRUE(TickUntil([&] { return Active() == scene && !Engine::GameObject::Find("LoadingImage"); }));
  }
  // Uses EXPECT because ASSERT cannot be used in a function that returns a value; callers have to
  // check for null themselves.
  WAirPopup* Open() {
    auto* popup = dynamic_cast<WAirPopup*>(UI::PlimoraUIManager::Instance().RequestGetPopup(WAirPopup::kPopupName));
    EXPECT_NE(popup, nullptr);
    if (!popup) return nullptr;
    popup->Show();
    engine.Frames(2);  // its first frame lists the items
    return popup;
  }
  // Reads the children of the scroll content and not Items(), so it checks what is really in the
  // list and in which order.
  static std::vector<std::string> Listed(const WAirPopup& popup) {
    std::vector<std::string> names;
    for (Engine::Transform* item : popup.scrollRect->content()->children()) names.push_back(item->gameObject()->name());
    return names;
  }
  // The move has begun: a scene change or a session connect is under way.
  static bool Moving(const std::string& from) {
    // The session manager may not exist yet, so it is fetched with GetInstance and tested before
    // use.
    SessionManager* sessions = SessionManager::GetInstance();
    return Active() != from || SceneChangeManager::Instance()->IsChangingScene() ||
           (sessions && sessions->PendingConnect().has_value());
  }
};

TEST_F(WAirPopupTest, ListsEveryDestinationButTheSceneThePlayerIsIn) {
  const struct {
    const char* scene;
    std::vector<std::string> listed;
  } cases[] = {
      {"MiboTown", {"WTownItem", "HarlinPromotionTownItem"}},
      {"DownTown", {"MyTownItem", "HarlinPromotionTownItem"}},
      {"HarlinPromotionTown", {"MyTownItem", "WTownItem"}},
      {"MiboHome", {"MyTownItem", "WTownItem", "HarlinPromotionTownItem"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    ASSERT_NO_FATAL_FAILURE(Enter(c.scene));
    WAirPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Listed(*popup), c.listed);
    ASSERT_EQ(popup->Items().size(), c.listed.size());
    for (const auto& item : popup->Items()) EXPECT_TRUE(item->activeInHierarchy()) << item->name();
    // Closes the popup and lets a frame pass, so the next scene starts without it.
    popup->ClosePopup();
    engine.Frames(1);
  }
}

TEST_F(WAirPopupTest, EachMoveStartsTwoAndAHalfSecondsAfterTheClickWithThePopupGone) {
  const struct {
    const char* name;
    const char* from;
    const char* item;
    // Waits for the end of the move: the own town is known by its scene alone, the other two by
    // their connected session and their scene.
    std::function<bool()> arrived;
  } cases[] = {
      {"own town", "DownTown", "MyTownItem", [this] { return TickUntil([] { return Active() == "MiboTown"; }); }},
      {"downtown", "MiboTown", "WTownItem",
       [this] { return Connected(SessionManager::GetDowntownSessionName()) && Active() == "DownTown"; }},
      {"county promotion town", "MiboTown", "HarlinPromotionTownItem",
       [this] {
         return Connected(SessionManager::MakeFinalSessionName("HarlinPromotionTown")) &&
                Active() == "HarlinPromotionTown";
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // An earlier case can end connected to a town's session, so the mode is set back to Single
    // before the next start scene is entered.
    if (SessionManager* sessions = SessionManager::GetInstance()) sessions->SetMode(SessionManager::SessionMode::Single);
    ASSERT_NO_FATAL_FAILURE(Enter(c.from));
    WAirPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    Engine::GameObject* item = nullptr;
    for (const auto& listed : popup->Items())
      if (listed->name() == c.item) item = listed.get();
    ASSERT_NE(item, nullptr);
    // A Ref turns null once the popup is destroyed, where the raw pointer would dangle.
    const Engine::Ref<WAirPopup> shown(popup);
    double clicked = -1;
    // Stamps the game time of the click as the zero point for the waits below; a value still at -1
    // means that the click never reached the button.
    item->GetComponent<Engine::Button>()->onClick.AddListener([&] { clicked = Engine::Time::timeAsDouble(); });
    EXPECT_TRUE(Engine::UIDriver::Click(item));
    ASSERT_GE(clicked, 0);
    // One second in, the 2.5 s delay is still running: the canvas has to be up and no move begun.
    ASSERT_TRUE(engine.FramesUntil([&] { return Engine::Time::timeAsDouble() - clicked >= 1; }, 200));
    EXPECT_NE(Engine::GameObject::Find("Loading_Canvas_DownTown(Clone)"), nullptr) << "the shuttle takes off";
    EXPECT_FALSE(Moving(c.from));
    ASSERT_TRUE(engine.FramesUntil([&] { return Moving(c.from); }, 400));
    const double waited = Engine::Time::timeAsDouble() - clicked;
    EXPECT_GE(waited, WAirPopup::kLoadingSeconds);
    // The move is noticed only on a frame check, so anything from 2.5 s up to 2.6 s passes.
    EXPECT_LT(waited, WAirPopup::kLoadingSeconds + 0.1);
    EXPECT_FALSE(shown) << "the popup closed on the click and is gone before the move";
    EXPECT_TRUE(c.arrived());
  }
}

}  // namespace
}  // namespace Plimora
