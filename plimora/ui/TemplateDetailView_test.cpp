/*
 * Opens the detail panel through the UI manager against a test backend that serves small PNG
 * files, and checks its pages, arrows and pictures. The fixture loads the bundle and a scene,
 * writes the files, serves them and signs in; a test then opens the view with a hand-filled
 * template and reads the pages back from the scroll area. Page counts can be checked straight
 * after opening, while pictures need the engine to tick until the downloads end.
 */
#include "plimora/ui/TemplateDetailView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetBundleTesting.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/ui/UIDriver.h"
#include "plimora/backend/BackendTesting.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/ui/BundleTesting.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/TemplateDetailViewItem.h"
#include "plimora/ui/UIBlueprints.h"

namespace Plimora::UI {
namespace {

using Template = Network::ResGetHomeTemplateListByPage::HomeTemplate;

class TemplateDetailViewTest : public Network::BackendTest {
 protected:
  void SetUp() override {
    BackendTest::SetUp();
    Engine::Screen::SetResolution(1920, 1080);
    UIBlueprints::Register();
    PlimoraUIManager::Instance().Forget();
    bundle = Testing::LoadDefaultBundle();
    ASSERT_NE(bundle, nullptr);
    Engine::SceneManager::Register("TemplateShop", [](Engine::Scene) {});
    Engine::SceneManager::LoadScene("TemplateShop");
    engine.Frames(1);
    // The two pictures differ in size, so a page's sprite reveals which file it got.
    Engine::WriteFile(folder.path() / "served/wide.png", Engine::PngBytes(8, 6, Engine::Color::red()));
    Engine::WriteFile(folder.path() / "served/tall.png", Engine::PngBytes(4, 10, Engine::Color::blue()));
    // A path such as "files/wide.png" resolves to served/wide.png in the test folder.
    backend.ServeFiles("files/", folder.path() / "served");
    ASSERT_TRUE(Await(Network::MiboNetworkManager::Instance().SignInV3(DevUser())));
  }
  void TearDown() override {
    // TearDown runs even when SetUp stopped at a failed assertion, so the bundle may still be
    // null.
    if (bundle) bundle->Unload(true);
    BackendTest::TearDown();
  }

  TemplateDetailView* Open(const Template& shown) {
    auto* view = PlimoraUIManager::Instance().RequestGetUI<TemplateDetailView>(true);
    if (view) view->Show(shown);
    return view;
  }
  static std::vector<TemplateDetailViewItem*> Pages(TemplateDetailView* view) {
    std::vector<TemplateDetailViewItem*> pages;
    for (Engine::Transform* child : view->scrollArea->children())
      if (auto* page = child->gameObject()->GetComponent<TemplateDetailViewItem>()) pages.push_back(page);
    return pages;
  }
  static bool Shown(TemplateDetailViewItem* page) { return page->image->enabled() && page->image->sprite(); }

  std::shared_ptr<Engine::AssetBundle> bundle;
};

TEST_F(TemplateDetailViewTest, OnlyTheSetPathsBecomePagesInOrderEachPictureShownWhole) {
  Template shown;
  // An empty first path puts picture 2 on page 0 and picture 3 on page 1.
  shown.homeTemplateDetailImage1FilePath = "";
  shown.homeTemplateDetailImage2FilePath = "files/wide.png";
  shown.homeTemplateDetailImage3FilePath = "files/tall.png";
  TemplateDetailView* view = Open(shown);
  ASSERT_NE(view, nullptr);
  std::vector<TemplateDetailViewItem*> pages = Pages(view);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(view->totalCount, 2);
  EXPECT_EQ(view->selectIdx, 0);
  EXPECT_FALSE(view->leftButton->interactable());
  EXPECT_TRUE(view->rightButton->interactable());
  EXPECT_FALSE(pages[0]->image->enabled()) << "hidden until its picture arrives";
  // Each page has its own download, so the wait covers both, in whichever order they finish.
  ASSERT_TRUE(TickUntil([&] { return Shown(pages[0]) && Shown(pages[1]); }));
  const struct { float width, height; } sizes[] = {{8, 6}, {4, 10}};
  for (std::size_t i = 0; i < pages.size(); ++i) {
    SCOPED_TRACE(i);
    const Engine::Sprite& sprite = *pages[i]->image->sprite();
    EXPECT_EQ(sprite.rect(), Engine::Rect(0, 0, sizes[i].width, sizes[i].height));
    // The pivot is the centre in pixels: (4, 3) for the 8 x 6 picture and (2, 5) for the 4 x 10
    // one.
    EXPECT_EQ(sprite.pivot(), Engine::Vector2(sizes[i].width / 2, sizes[i].height / 2));
  }
}

TEST_F(TemplateDetailViewTest, AFailedPictureStillCountsAndClosingEmptiesTheViewForTheNextTemplate) {
  Engine::LogCapture log;
  Template shown;
  // No such file is written in SetUp, so the download fails; the page is counted before that, from
  // its path alone.
  shown.homeTemplateDetailImage1FilePath = "files/missing.png";
  TemplateDetailView* view = Open(shown);
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(Pages(view).size(), 1u);
  TemplateDetailViewItem* page = Pages(view)[0];
  EXPECT_EQ(view->totalCount, 1);
  EXPECT_FALSE(view->leftButton->interactable());
  EXPECT_FALSE(view->rightButton->interactable());
  ASSERT_TRUE(TickUntil([&] { return log.Count(Engine::LogType::Error) > 0; })) << "the download failed";
  engine.Frames(1);
  EXPECT_FALSE(page->image->enabled());

  ASSERT_TRUE(Engine::UIDriver::Click(view->closeButton->gameObject()));
  engine.Frames(2);
  EXPECT_FALSE(view->gameObject()->activeSelf());
  // A template without paths adds no pages, so an empty list here means that closing removed the
  // earlier page.
  view = Open(Template{});
  ASSERT_NE(view, nullptr);
  engine.Frames(1);
  EXPECT_TRUE(Pages(view).empty());
  EXPECT_EQ(view->totalCount, 0);
  EXPECT_FALSE(view->leftButton->interactable());
  EXPECT_FALSE(view->rightButton->interactable());
}

}  // namespace
}  // namespace Plimora::UI
