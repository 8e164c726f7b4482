#include "plimora/campus/RndPlay.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include "engine/assets/Blueprints.h"
#include "engine/core/Application.h"
#include "engine/core/Objects.h"
#include "engine/platform/TestPdf.h"
#include "engine/render/Camera.h"
#include "engine/store/TestTempFolder.h"
#include "plimora/backend/NetworkManagerTesting.h"
#include "plimora/campus/PagePixelsTesting.h"
#include "plimora/campus/RndPlayFeedBack.h"
#include "plimora/campus/ZurIduzScene.h"
#include "plimora/media/PDFPageImage.h"

namespace Plimora {
namespace {

using Engine::TestTempFolder;

// Red on the left, blue on the right, a green band along the top: a flip or a stretch shows.
constexpr const char* kPicture = "1 0 0 rg 0 0 50 200 re f 0 0 1 rg 50 0 50 200 re f 0 1 0 rg 0 170 100 30 re f";

class RndPlayTest : public Network::NetworkManagerTest {
 protected:
  void SetUp() override {
    NetworkManagerTest::SetUp();
    SignInAndSettle();
    ZurIduzScene::Register();
    backend.ServeFiles("files/", served.path());
  }
  // A document of pages of these sizes, served, published as the newest entry; its number.
  std::string Publish(const std::string& name, std::vector<Engine::TestPdf::Page> pages) {
    TestTempFolder::Write(served.path() / name, Engine::TestPdf::Write(pages));
    return std::to_string(backend.TEST_PublishRndPlay(backend.BaseUrl() + "files/" + name, 1));
  }
  RndPlay* MakeBoard() {
    Engine::GameObject* made = Engine::Instantiate(Engine::Blueprints::Get(RndPlay::kTemplate));
    return made->GetComponent<RndPlay>();
  }
  std::size_t Sent(const char* path) const { return backend.Requests(path).size(); }
  static std::string Shown(const RndPlay* board) { return board->DocumentPath().filename().string(); }

  TestTempFolder served;
};

// The first page of the newest entry, as tall against the board's width as the page is; a fetch of
// the same entry keeps the file, a newer entry replaces it under its own number.
TEST_F(RndPlayTest, TheNewestEntrysFirstPageIsShownInItsProportionsAndOnlyANewerEntryIsFetchedAgain) {
  Publish("plan.pdf", {{100, 200, kPicture}, {300, 100, ""}});
  RndPlay* board = MakeBoard();
  ASSERT_TRUE(TickUntil([&] { return board->HasDocument(); }));
  EXPECT_EQ(Shown(board), "RndPlayPDF_1_1.pdf");
  EXPECT_TRUE(board->_renderer->gameObject()->activeSelf());
  const Engine::Vector3 origin = board->OriginScale();
  const Engine::Vector3 scale = board->_renderer->transform()->localScale();
  EXPECT_FLOAT_EQ(scale.x, origin.x);
  EXPECT_FLOAT_EQ(scale.y, origin.y * 2) << "a page twice as tall as wide";
  EXPECT_FLOAT_EQ(scale.z, origin.z);
  EXPECT_EQ(board->PageMaterial()->mainTexture()->width(), 100);

  const std::size_t downloads = Sent("files/plan.pdf");
  const std::size_t counts = Sent("RndPlay/GetRndPlayFeedback");
  board->UpdateNewestRndPlay();
  ASSERT_TRUE(TickUntil([&] { return Sent("RndPlay/GetRndPlayFeedback") > counts; }));
  Publish("agenda.pdf", {{200, 100, ""}});
  board->UpdateNewestRndPlay();
  ASSERT_TRUE(TickUntil([&] { return Shown(board) == "RndPlayPDF_2_1.pdf"; }));
  EXPECT_EQ(Sent("files/plan.pdf"), downloads) << "the same entry is not fetched again";
  EXPECT_FLOAT_EQ(board->_renderer->transform()->localScale().y, origin.y * 0.5f);
  const std::filesystem::path data(Engine::Application::persistentDataPath());
  EXPECT_FALSE(std::filesystem::exists(data / "RndPlayPDF_1_1.pdf")) << "only the newest document is kept";
  EXPECT_TRUE(std::filesystem::exists(data / "RndPlayPDF_2_1.pdf"));
}

TEST_F(RndPlayTest, ADocumentIsNamedByTheEntrysNumberAndTheAssetsVersionOnly) {
  const struct Case {
    const char* seqNo;
    const char* version;
    const char* name;
  } cases[] = {{"7", "3", "RndPlayPDF_7_3"}, {"../7", "3", ""}, {"7", "", ""}, {"7", "3/..", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Network::GetRndPlayResult entry;
    entry.rndPlaySeqNo = c.seqNo;
    entry.rndPlayAssetList.emplace_back().assetVersionNo = c.version;
    EXPECT_EQ(RndPlay::DocumentName(entry), c.name);
  }
  EXPECT_EQ(RndPlay::DocumentName({}), "") << "an entry without assets names nothing";
}

TEST_F(RndPlayTest, AnEntryWithoutAssetsShowsNoPageAndAsksForNoCounts) {
  const int seqNo = backend.TEST_PublishRndPlay("", 0);
  RndPlay* board = MakeBoard();
  ASSERT_TRUE(TickUntil([&] { return board->Result().rndPlaySeqNo == std::to_string(seqNo); }));
  // A request sent after the board's answer came is answered after any the board sent on it.
  bool probed = false;
  Client().GetNewestRndPlay([&](const Network::GetRndPlayResult&) { probed = true; }, {});
  ASSERT_TRUE(TickUntil([&] { return probed; }));
  EXPECT_EQ(Sent("RndPlay/GetRndPlayFeedback"), 0u);
  EXPECT_FALSE(board->HasDocument());
  EXPECT_FALSE(board->_renderer->gameObject()->activeSelf());
  board->OnStartInteraction();
  EXPECT_FALSE(board->_fullScreenObj->activeSelf()) << "no document, no full screen";
}

// A file that is no document shows no page; a download that failed is tried again on the next fetch.
TEST_F(RndPlayTest, AnUnreadableDocumentShowsNothingAndAFailedDownloadIsTriedAgain) {
  TestTempFolder::Write(served.path() / "broken.pdf", "not a document");
  backend.TEST_PublishRndPlay(backend.BaseUrl() + "files/broken.pdf", 1);
  RndPlay* board = MakeBoard();
  const std::filesystem::path data(Engine::Application::persistentDataPath());
  ASSERT_TRUE(TickUntil([&] { return std::filesystem::exists(data / "RndPlayPDF_1_1.pdf"); }));
  engine.Frames(3);
  EXPECT_FALSE(board->HasDocument());
  EXPECT_FALSE(board->_renderer->gameObject()->activeSelf());

  backend.TEST_PublishRndPlay(backend.BaseUrl() + "files/later.pdf", 1);
  const std::size_t asked = Sent("files/later.pdf");
  board->UpdateNewestRndPlay();
  ASSERT_TRUE(TickUntil([&] { return Sent("files/later.pdf") > asked; }));
  engine.Frames(3);
  EXPECT_FALSE(board->HasDocument()) << "not there yet";
  TestTempFolder::Write(served.path() / "later.pdf", Engine::TestPdf::Write({{100, 100, ""}}));
  board->UpdateNewestRndPlay();
  ASSERT_TRUE(TickUntil([&] { return board->HasDocument(); }));
  EXPECT_EQ(Shown(board), "RndPlayPDF_2_1.pdf");
}

// Five reactions: the employee's own marked on its button and its count, counts in code order; a
// press sends the button's code, a press on the marked one takes it back, and the stand redraws.
TEST_F(RndPlayTest, TheStandMarksTheOwnReactionAndRedrawsFromTheBackendAfterEachPress) {
  const std::string seqNo = Publish("plan.pdf", {{100, 100, ""}});
  bool set = false;
  Client().SetRndPlayFeedback(seqNo, "4203", [&] { set = true; }, {});
  ASSERT_TRUE(TickUntil([&] { return set; }));
  RndPlay* board = MakeBoard();
  RndPlayFeedBack* stand = board->_rndPlayUI.get();
  ASSERT_TRUE(stand);
  const auto marked = [&](std::size_t button) {
    return stand->_feedBtns[button]->IsSelected() && stand->_feedBtns[button]->_highlightBtn->IsSelected();
  };
  const auto counts = [&] {
    std::string all;
    for (const auto& count : stand->_feedCnts) all += count->_cnt->text();
    return all;
  };
  ASSERT_TRUE(TickUntil([&] { return stand->TargetRndPlaySeqNo() == seqNo; }));
  stand->OnStartInteraction();
  EXPECT_TRUE(stand->_uiObj->activeSelf());
  // Buttons and counts stand in code order: like, recommend, interest, useful, sympathy.
  EXPECT_TRUE(marked(2));
  EXPECT_EQ(stand->_feedBtns[2]->Code(), "4203");
  EXPECT_EQ(counts(), "00100");
  for (std::size_t k = 0; k < RndPlayFeedBack::kReactions; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(marked(k), k == 2);
    EXPECT_EQ(stand->_feedCnts[k]->_cnt->color(), k == 2 ? stand->_feedCnts[k]->_highlightColor : Engine::Color(1, 1, 1, 1));
    EXPECT_EQ(stand->_modelCntTexts[k]->text(), k == 2 ? "1" : "0");
  }

  const std::size_t posts = Sent("RndPlay/SetRndPlayFeedback");
  stand->_feedBtns[0]->_highlightBtn->button()->onClick.Invoke();
  EXPECT_TRUE(marked(0)) << "marked at once";
  // The showing's own fetch may still answer with the old choice; the redraw after the post follows.
  ASSERT_TRUE(TickUntil([&] { return counts() == "10000" && !marked(2); })) << "the second reaction replaced the first";
  EXPECT_EQ(backend.Requests("RndPlay/SetRndPlayFeedback")[posts].Field("feedbackCode"), "4201");
  EXPECT_TRUE(marked(0));

  stand->_feedBtns[0]->_highlightBtn->button()->onClick.Invoke();
  ASSERT_TRUE(TickUntil([&] { return counts() == "00000" && !marked(0); }));
  EXPECT_EQ(backend.Requests("RndPlay/SetRndPlayFeedback").back().Field("feedbackCode"), "4206");
  for (std::size_t k = 0; k < RndPlayFeedBack::kReactions; ++k) EXPECT_FALSE(marked(k)) << k;

  // Walking away hides the stand; coming back fetches the entry again.
  board->OnFinshInteraction();
  EXPECT_FALSE(stand->_uiObj->activeSelf());
  const std::size_t fetches = Sent("RndPlay/GetNewestRndPlay");
  stand->OnStartInteraction();
  ASSERT_TRUE(TickUntil([&] { return Sent("RndPlay/GetNewestRndPlay") > fetches; }));
}

TEST_F(RndPlayTest, TheFullScreenButtonOpensTheDocumentInTheViewer) {
  Publish("plan.pdf", {{100, 200, kPicture}, {100, 200, ""}});
  RndPlay* board = MakeBoard();
  ASSERT_TRUE(TickUntil([&] { return board->HasDocument(); }));
  board->OnStartInteraction();
  ASSERT_TRUE(board->_fullScreenObj->activeSelf());
  board->_fullScreenObj->GetComponent<Engine::Button>()->onClick.Invoke();
  EXPECT_TRUE(board->_pdfViewer->gameObject()->activeInHierarchy());
  ASSERT_EQ(board->_pdfViewer->Pages().size(), 1u);
  EXPECT_EQ(board->_pdfViewer->Document().GetPageCount(), 2);
  board->OnFinshInteraction();
  EXPECT_FALSE(board->_fullScreenObj->activeSelf());
}

// What a camera facing the board draws of the page is the page: sampled inside the panel's corners
// and compared with the page's own rendering at the same place, within 0.1 a channel.
TEST_F(RndPlayTest, ThePageDrawnOnTheBoardMatchesItsRendering) {
  Publish("plan.pdf", {{100, 200, kPicture}});
  RndPlay* board = MakeBoard();
  ASSERT_TRUE(TickUntil([&] { return board->HasDocument(); }));
  Engine::Transform* page = board->_renderer->transform();
  Engine::GameObject* lens = Engine::GameObject::Create("Camera");
  lens->transform()->SetPosition(page->position() + Engine::Vector3(0, 0, -4));
  auto* camera = lens->AddComponent<Engine::Camera>();
  camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(Engine::Color(0, 0, 0, 1));
  std::shared_ptr<Engine::Texture2D> shot;
  board->StartCoroutine(Testing::CaptureAtEndOfFrame(shot));
  ASSERT_TRUE(TickUntil([&] { return shot != nullptr; }));
  const std::shared_ptr<Engine::Texture2D> source = PDFPageImage::Render(board->Document(), 0);
  const int compared = Testing::ExpectScreenShowsPage(
      *shot, *source,
      [&](float u, float v) {
        const Engine::Vector3 at = camera->WorldToScreenPoint(page->TransformPoint({u - 0.5f, v - 0.5f, 0}));
        return Engine::Vector2(at.x, at.y);
      },
      [](float u, float v) { return std::abs(u - 0.5f) < 0.04f || std::abs(v - 0.85f) < 0.04f; });
  EXPECT_GT(compared, 70);
}

}  // namespace
}  // namespace Plimora
