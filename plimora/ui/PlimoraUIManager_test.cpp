/*
 * Runs the UI manager against small loaded scenes and checks how it finds, copies, opens, stacks
 * and drops panels and popups. Most tests register a template, load a scene so that the dynamic
 * and popup canvases exist, then make requests through ui() and compare the returned pointers,
 * sibling order, hook counters and captured log lines. Objects that may die during a test are held
 * by Ref, which turns false once its object is destroyed.
 */
#include "plimora/ui/PlimoraUIManager.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Blueprints.h"
#include "engine/assets/BundleFile.h"
#include "engine/core/Objects.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/ui/BundleTesting.h"
#include "plimora/ui/MainMenu.h"
#include "plimora/ui/PlimoraUICommonPopup.h"
#include "plimora/ui/PlimoraUIDontDestoryPanelManager.h"
#include "plimora/ui/TopToastMessageUI.h"
#include "plimora/ui/UITesting.h"

namespace Plimora::UI {
namespace {

using Testing::CountingPanel;

// A panel kind that only exists as a template.
class TemplatePanel : public CountingPanel {
 public:
  TemplatePanel() = default;
  TemplatePanel(const TemplatePanel& other) = default;
};

class PlimoraUIManagerTest : public Testing::UISceneTest {
 protected:
  // Adds a panel template named `name` to the built-in UI system data.
  static void AddPanelTemplate(const std::string& name) {
    // The last path segment is the name that the lookups by name ask for.
    const std::string path = "_Local/Blueprints/UI/Test/" + name;
    Engine::Blueprints::Register(path, [](Engine::GameObject& root) {
      root.AddComponent<Engine::RectTransform>();
      root.AddComponent<TemplatePanel>();
    });
    // Adding to the built-in data makes the template available without any bundle, so these tests
    // need no download.
    ui().LocalUISystemData()->panelBlueprints.emplace_back(
        Engine::Blueprints::Get(path)->GetComponent<TemplatePanel>());
  }
  // Works before the manager has woken, because Canvas() initialises it on demand. The manager
  // must not be null and must have a canvas above it.
  static int SortingOrder(PlimoraUIPanelManagerBase* manager) { return manager->Canvas()->sortingOrder(); }
};

TEST_F(PlimoraUIManagerTest, PanelOnlyAsTemplateIsCopiedOnceInactiveUnderTheDynamicCanvas) {
  AddPanelTemplate("TemplatePanel");
  Load("Town");
  // With no such panel on any canvas, the lookup falls back to the template and copies it. A peek
  // neither activates the copy nor runs its open hook.
  TemplatePanel* first = ui().PeekUI<TemplatePanel>();
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->gameObject()->activeSelf());
  EXPECT_EQ(first->transform()->parent(), ui().DynamicPanelManager()->transform());
  EXPECT_EQ(ui().PeekUI<TemplatePanel>(), first);  // the second lookup makes nothing
  EXPECT_EQ(ui().DynamicPanelManager()->transform()->childCount(), 1);
  EXPECT_EQ(first->opened, 0);

  // The second panel goes in behind the first, which leaves the first at index 0. Alone on the
  // canvas it would already be last, and the move made by opening could not be seen.
  TemplatePanel* other =
      Testing::UISceneTest::PanelUnder<TemplatePanel>(ui().DynamicPanelManager()->transform(), "Other");
  // PanelUnder has already set the parent; AddPanel is what puts the panel into the manager's
  // list.
  ui().DynamicPanelManager()->AddPanel(other);
  ASSERT_EQ(first->transform()->GetSiblingIndex(), 0);
  EXPECT_EQ(ui().RequestGetUI<TemplatePanel>(true), first);
  EXPECT_TRUE(first->gameObject()->activeSelf());
  EXPECT_EQ(first->transform()->GetSiblingIndex(), 1);  // drawn above the other dynamic panels
  EXPECT_EQ(first->opened, 1);
}

TEST_F(PlimoraUIManagerTest, LookupByNameFindsScenePanelsAndCopiesATemplateOnce) {
  AddPanelTemplate("NamedTemplate");
  // This name starts with the other one. It is copied first, so a lookup that matched only the
  // beginning of a name would wrongly return it for "NamedTemplate".
  AddPanelTemplate("NamedTemplateWide");
  CountingPanel* placed = nullptr;
  Load("Town", [&] { SceneCanvas("SceneCanvas", 0, [&](Engine::Transform* t) { placed = PanelUnder(t, "Inbox"); }); });
  EXPECT_EQ(ui().PeekUI("Inbox"), placed);
  PlimoraUIPanelBase* wide = ui().PeekUI("NamedTemplateWide");
  PlimoraUIPanelBase* a = ui().RequestGetUI("NamedTemplate", true);
  ASSERT_NE(a, nullptr);
  EXPECT_NE(a, wide) << "a longer name is another panel";
  EXPECT_EQ(ui().CloseUI("NamedTemplate"), a);
  EXPECT_FALSE(a->gameObject()->activeSelf());
  EXPECT_EQ(ui().RequestGetUI("NamedTemplate", true), a) << "the copy made first is the panel from then on";
  // One copy for each of the two templates: reopening "NamedTemplate" added none, and "Inbox" sits
  // on the scene's own canvas.
  EXPECT_EQ(ui().DynamicPanelManager()->transform()->childCount(), 2);
}

TEST_F(PlimoraUIManagerTest, OpenAndCloseCallTheHooksAsAsked) {
  CountingPanel* panel = nullptr;
  Load("Town", [&] { SceneCanvas("SceneCanvas", 0, [&](Engine::Transform* t) { panel = PanelUnder(t, "Panel"); }); });
  ui().RequestGetUI<CountingPanel>(true);
  ui().RequestGetUI<CountingPanel>(true);
  EXPECT_EQ(panel->opened, 2);  // also when it was already open

  // Passing false hides the panel without counting as a close, so callers that rely on OnCloseUI
  // must use CloseUI.
  ui().RequestGetUI<CountingPanel>(false);
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  EXPECT_EQ(panel->closed, 0);  // deactivated only

  EXPECT_EQ(ui().CloseUI<CountingPanel>(), panel);
  EXPECT_EQ(panel->closed, 1);  // closing an inactive panel still runs the hook
  // The panel's own methods go through the manager too, so the hook runs here as well and the
  // count goes from 1 to 2.
  panel->OpenUI();
  panel->CloseUI();
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  EXPECT_EQ(panel->closed, 2);
}

TEST_F(PlimoraUIManagerTest, MissingPanelsWarnAndCopyNothing) {
  AddPanelTemplate("TemplatePanel");
  Load("Town");
  // Capturing starts after the load, so only lines logged by the requests below can match.
  Engine::LogCapture log;
  // Closing looks only at panels that already exist. The template is registered, but it is not
  // copied just to be closed.
  EXPECT_EQ(ui().CloseUI<TemplatePanel>(), nullptr);
  EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "존재하지 않는 UI(TemplatePanel)의 닫기를 요청했습니다."));
  EXPECT_EQ(ui().CloseUI("Nowhere"), nullptr);
  EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "존재하지 않는 UI(Nowhere)의 닫기를 요청했습니다."));
  EXPECT_EQ(ui().RequestGetUI("Nowhere", true), nullptr);
  EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "존재하지 않는 UI(Nowhere)를 요청했습니다."));
  EXPECT_EQ(ui().DynamicPanelManager()->transform()->childCount(), 0);
}

TEST_F(PlimoraUIManagerTest, DestroyedPanelsAreNeverHandedOut) {
  AddPanelTemplate("TemplatePanel");
  Load("Town");
  TemplatePanel* first = ui().PeekUI<TemplatePanel>();
  // DestroyImmediate takes effect before the next line, with no frame in between, so the lookup
  // below meets a dead entry.
  Engine::DestroyImmediate(first->gameObject());
  ASSERT_EQ(ui().DynamicPanelManager()->UIPanels().size(), 1u);  // the list keeps the dead entry

  // The lookup has to pass over the dead entry and copy the template again.
  TemplatePanel* again = ui().PeekUI<TemplatePanel>();
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(Engine::Ref<TemplatePanel>(again));
  // Only the new copy is counted here; the dead panel no longer shows up among the manager's
  // panels.
  EXPECT_EQ(ui().UIPanels().size(), 1u);
  EXPECT_EQ(ui().CloseUI<TemplatePanel>(), again);
}

TEST_F(PlimoraUIManagerTest, DynamicAndPopupCanvasesLieAboveTheSceneCanvases) {
  Engine::Ref<PlimoraUIPanelManager> high;
  Load("Town", [&] {
    SceneCanvas("Low", 0);
    high = SceneCanvas("High", 3);
  });
  // The highest scene canvas has order 3, so the dynamic canvas gets 3 + 1 = 4 and the popup
  // canvas lies one above it at 5.
  EXPECT_EQ(SortingOrder(ui().DynamicPanelManager()), 4);
  EXPECT_EQ(SortingOrder(ui().PopupPanelManager()), 5);
  EXPECT_EQ(ui().DynamicPanelManager()->gameObject()->name(), "PlimoraUIDynamicPanelManager");
  EXPECT_EQ(ui().PopupPanelManager()->gameObject()->name(), "PlimoraUIPopupPanelManager");

  // Disabling "High" unregisters it, which leaves "Low" at 0 as the highest. The orders drop to 1
  // and 2, so they follow the registered canvases and are not fixed at load.
  high->gameObject()->SetActive(false);
  EXPECT_EQ(SortingOrder(ui().DynamicPanelManager()), 1);
  EXPECT_EQ(SortingOrder(ui().PopupPanelManager()), 2);
}

TEST_F(PlimoraUIManagerTest, TransitSceneKeepsTheCanvasesAndOtherScenesReplaceThem) {
  Load("Town");
  Engine::Ref<PlimoraUIPanelManagerBase> dynamic = ui().DynamicPanelManager();
  Load("Through");
  EXPECT_EQ(ui().DynamicPanelManager(), dynamic.get());
  EXPECT_FALSE(dynamic);  // it died with the town; no new one is made for the transit scene

  Load("Home");
  // The Ref tests that the canvas is alive; a comparison with null alone would not show that.
  EXPECT_TRUE(Engine::Ref<PlimoraUIPanelManagerBase>(ui().DynamicPanelManager()));
  Engine::SceneManager::Register("Shop", [](Engine::Scene) {});
  Engine::SceneManager::LoadScene("Shop", Engine::LoadSceneMode::Additive);
  // The frames let pending destruction finish before the canvases are counted.
  engine.Frames(2);
  int dynamicCanvases = 0;
  for (auto* manager : Engine::FindObjectsOfType<PlimoraUIPanelManagerBase>())
    dynamicCanvases += manager->gameObject()->name() == "PlimoraUIDynamicPanelManager";
  EXPECT_EQ(dynamicCanvases, 1);  // the additive load replaced, not added
}

TEST_F(PlimoraUIManagerTest, RequestsWithoutCanvasesLeaveNoStrayCopies) {
  AddPanelTemplate("TemplatePanel");  // no scene has loaded since the manager was made
  // With the bundle present, the toast can fail only for want of a canvas, not for want of its
  // template.
  auto shipped = Testing::LoadDefaultBundle();  // the toast's template
  Engine::LogCapture log;
  EXPECT_EQ(ui().PeekUI<TemplatePanel>(), nullptr);
  EXPECT_EQ(ui().RequestGetCommonPopup(), nullptr);
  // The caller still gets a valid task to await, although no toast is shown.
  EXPECT_TRUE(ui().ShowWhiteToast("안녕", 1, true).IsValid());
  EXPECT_TRUE(ui().ActivePopups().empty());
  EXPECT_TRUE(LiveObjectsOfType<TemplatePanel>().empty());
  EXPECT_TRUE(LiveObjectsOfType<PlimoraUIPopupBase>().empty());
  // At least one warning for each of the three requests.
  EXPECT_GE(log.Count(Engine::LogType::Warning), 3);
}

TEST_F(PlimoraUIManagerTest, PopupsStackNewestOnTopAndCloseNewestFirst) {
  Load("Town");
  PlimoraUIPopupBase* first = ui().RequestGetPopup("CommonPopup");
  // Popups are not reused as panels are: asking twice for the same name gives two separate copies.
  PlimoraUIPopupBase* second = ui().RequestGetPopup("CommonPopup");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->gameObject()->name(), "CommonPopup");
  // Later siblings are drawn over earlier ones, so the higher index means the newer popup is on
  // top.
  EXPECT_GT(second->transform()->GetSiblingIndex(), first->transform()->GetSiblingIndex());
  ASSERT_EQ(ui().ActivePopups().size(), 2u);
  EXPECT_EQ(ui().ActivePopups().back().get(), second);

  std::vector<std::string> closed;
  first->OnClose.AddListener([&] { closed.push_back("first"); });
  second->OnClose.AddListener([&] { closed.push_back("second"); });
  // Each popup that closes also has itself dropped from the active list, so the list shrinks while
  // this call is still running.
  ui().CloseAllActivePopups();
  EXPECT_EQ(closed, (std::vector<std::string>{"second", "first"}));
  EXPECT_TRUE(ui().ActivePopups().empty());
}

TEST_F(PlimoraUIManagerTest, ClosingAClosedPopupOnlyForgetsIt) {
  Load("Town");
  PlimoraUIPopupBase* popup = ui().RequestGetPopup("CommonPopup");
  int closes = 0;
  // The listener is persistent because ClosePopup removes those added in code after the first
  // raise. With AddListener a second raise would go unnoticed.
  popup->OnClose.AddPersistentListener([&] { ++closes; });
  popup->ClosePopup();
  EXPECT_TRUE(ui().ActivePopups().empty());
  // The popup object still exists here, since its destruction waits 0.3 s after the close.
  ui().ClosePopup(popup);
  EXPECT_EQ(closes, 1);
}

TEST_F(PlimoraUIManagerTest, UnknownPopupsAndTemplatesWithoutAPopupAreRefused) {
  Load("Town");
  Engine::LogCapture log;
  EXPECT_EQ(ui().RequestGetPopup("NoSuchPopup"), nullptr);
  EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "존재하지 않는 팝업(NoSuchPopup)을 요청했습니다."));
  Engine::Blueprints::Register("_Local/Blueprints/UI/Test/Plain", [](Engine::GameObject&) {});
  EXPECT_EQ(ui().RequestGetPopupBlueprint(Engine::Blueprints::Get("_Local/Blueprints/UI/Test/Plain")), nullptr);
  EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "팝업 컴포넌트가 존재하지 않는 blueprint입니다."));

  // A blueprint can also be passed directly instead of by name. The copy takes the blueprint's
  // name and joins the active popups like any other.
  PlimoraUIPopupBase* own =
      ui().RequestGetPopupBlueprint(Engine::Blueprints::Get(UIBlueprints::kCountdownConfirmPopup));
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->gameObject()->name(), "CountdownConfirmPopup");
  EXPECT_EQ(ui().ActivePopups().back().get(), own);
}

TEST_F(PlimoraUIManagerTest, PopupsThatDiedWithTheirSceneAreDroppedWithoutClosing) {
  Load("Town");
  Engine::Ref<PlimoraUIPopupBase> popup = ui().RequestGetPopup("CommonPopup");
  bool closed = false;
  popup->OnClose.AddListener([&] { closed = true; });
  Load("Home");
  EXPECT_TRUE(ui().ActivePopups().empty());
  EXPECT_FALSE(popup);
  // OnClose is raised only by ClosePopup. Code that must also learn of a popup dying with its
  // scene can await ShowAsync, which then ends as cancelled.
  EXPECT_FALSE(closed);
}

TEST_F(PlimoraUIManagerTest, SceneUnloadClosesPopupsThatOutliveIt) {
  Load("Town");
  PlimoraUIPopupBase* popup = ui().RequestGetPopup("CommonPopup");
  // Kept on a canvas that survives the scene.
  Engine::Canvas* keep = Engine::UITestScene::MakeCanvas(1920, 1080, "Keep", 0);
  Engine::DontDestroyOnLoad(keep->gameObject());
  // Moving the popup under the kept canvas takes it out of the scene, so the load does not destroy
  // it and the manager has to close it.
  popup->transform()->SetParent(keep->transform(), false);
  bool closed = false;
  popup->OnClose.AddListener([&] { closed = true; });
  Load("Home");
  EXPECT_TRUE(closed);
  EXPECT_TRUE(popup->IsClosed());
  EXPECT_TRUE(ui().ActivePopups().empty());
}

TEST_F(PlimoraUIManagerTest, DownloadedDataIsSearchedOnceTheResourceManagerHoldsItsBundle) {
  PanelBlueprints::Register();
  Load("Town");
  Engine::LogCapture log;
  // A bundle the engine has loaded but the resource manager does not hold is no download.
  Engine::BundleFile::Contents lacking;
  // Only the bundle name is filled in, so the bundle can be loaded but holds no UI system data.
  lacking.bundle = "resources_default";
  auto stray = Engine::AssetBundle::LoadFromMemory(Engine::BundleFile::Write(lacking));
  ASSERT_TRUE(stray.ok()) << stray.status().ToString();
  EXPECT_EQ(ui().UISystemData(), nullptr);
  EXPECT_EQ(ui().PeekUI<MainMenu>(), nullptr);
  EXPECT_EQ(log.Count(Engine::LogType::Error), 0) << "nothing was searched";

  // Held, but lacking the data: the miss is logged once, not at every lookup.
  ResourceManager::TEST_SetAssetBundle(BundleTypes::Default, *stray);
  // Three lookups follow and one error is expected, so the failed search is remembered for as long
  // as this bundle is held.
  EXPECT_EQ(ui().UISystemData(), nullptr);
  EXPECT_EQ(ui().PeekUI<MainMenu>(), nullptr);
  EXPECT_EQ(ui().RequestGetPopup("NoSuchPopup"), nullptr);
  EXPECT_EQ(log.Count(Engine::LogType::Error), 1);
  EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Couldn't find go assets/plimoraresources/default/bundle/"
                                                   "dataassets/system/plimorauisystem.asset"));
  (*stray)->Unload(true);

  // The shipped bundle replaces it: searched again, and found.
  auto shipped = Testing::LoadDefaultBundle();
  ASSERT_NE(shipped, nullptr);
  ASSERT_NE(ui().UISystemData(), nullptr);
  // Repeated calls return the same object, so the data is not loaded anew each time.
  EXPECT_EQ(ui().UISystemData(), ui().UISystemData());
  MainMenu* menu = ui().PeekUI<MainMenu>();
  ASSERT_NE(menu, nullptr);
  // Templates from the download are copied onto the dynamic canvas just as built-in ones are.
  EXPECT_EQ(menu->transform()->parent(), ui().DynamicPanelManager()->transform());
  EXPECT_NE(ui().RequestGetCommonPopup(), nullptr);  // the built-in copy still serves its popups
  // The capture spans the whole test, so the one error is still the earlier miss.
  EXPECT_EQ(log.Count(Engine::LogType::Error), 1);
  shipped->Unload(true);
}

TEST_F(PlimoraUIManagerTest, ToastsLoadTheirTemplatesFromTheDownloadedBundle) {
  Load("Town");
  {
    Engine::LogCapture log;
    EXPECT_TRUE(ui().ShowWhiteToast("안녕", 1, true).IsValid());
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Couldn't find go assets/plimoraresources/default/bundle/"
                                                     "blueprints/ui/toptoastmessageui.blueprint"));
    EXPECT_TRUE(LiveObjectsOfType<TopToastMessageUI>().empty());
  }
  auto shipped = Testing::LoadDefaultBundle();
  ASSERT_NE(shipped, nullptr);
  // The task is dropped, yet the toast exists on the next line: it is made during the call, not in
  // a later frame.
  ui().ShowBlueToast("안녕", 1, false).Forget();
  ASSERT_EQ(LiveObjectsOfType<TopToastMessageUI>().size(), 1u);
  // Toasts belong to the popup canvas, which places them above the dynamic panels.
  EXPECT_EQ(LiveObjectsOfType<TopToastMessageUI>().front()->transform()->parent(),
            ui().PopupPanelManager()->transform());
  shipped->Unload(true);
}

TEST_F(PlimoraUIManagerTest, SecondCrossScenePanelManagerRemovesItself) {
  auto make = [](const std::string& name) {
    // Order 9 puts this canvas above the others in the scene, which is why the dynamic canvas is
    // expected at 10 below.
    Engine::Canvas* canvas = Engine::UITestScene::MakeCanvas(1920, 1080, name, 9);
    canvas->gameObject()->AddComponent<PlimoraUIDontDestoryPanelManager>();
    return Engine::Ref<Engine::GameObject>(canvas->gameObject());
  };
  Load("Town");
  Engine::Ref<Engine::GameObject> first = make("CrossScene");
  Engine::Ref<Engine::GameObject> second = make("CrossSceneAgain");
  // The second manager's object is gone only after a frame has passed.
  engine.Frames(1);
  EXPECT_TRUE(first);
  EXPECT_FALSE(second);
  EXPECT_EQ(PlimoraUIDontDestoryPanelManager::Instance()->gameObject(), first.get());
  EXPECT_EQ(SortingOrder(ui().DynamicPanelManager()), 10);

  first->SetActive(false);  // stays registered while disabled
  // The three are the dynamic, the popup and the cross-scene manager. A plain panel manager would
  // have left the list in OnDisable.
  EXPECT_EQ(ui().panelManagers().size(), 3u);
  PlimoraUIDontDestoryPanelManager::DestroyInstance();
  EXPECT_EQ(PlimoraUIDontDestoryPanelManager::Instance(), nullptr);
  EXPECT_EQ(ui().panelManagers().size(), 2u);
}

}  // namespace
}  // namespace Plimora::UI
