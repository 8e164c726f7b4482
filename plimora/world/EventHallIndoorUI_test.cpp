/*
 * Builds an event hall panel with a report template of four reasons, opens the report for a video
 * and selects each reason in turn. The fixture makes the template by hand, so the test covers the
 * copying, the handing over of the video and the mapping from reason to code.
 */
#include "plimora/world/EventHallIndoorUI.h"

#include <gtest/gtest.h>

#include <string>

#include "plimora/ui/UIBuild.h"
#include "plimora/ui/UITesting.h"
#include "plimora/world/EventHallReportCell.h"

namespace Plimora {
namespace {

class EventHallIndoorUITest : public UI::Testing::UISceneTest {
 protected:
  void SetUp() override {
    UISceneTest::SetUp();
    Load("Beanhall", [this] {
      SceneCanvas("IndoorCanvas", 3, [this](Engine::Transform* canvas) {
        hall = PanelUnder<EventHallIndoorUI>(canvas, "EventHallIndoorUI", true);
        Engine::GameObject* holder = Engine::GameObject::Create("Templates", hall->transform());
        // The holder is inactive, so the template under it stays inactive in the hierarchy
        // although its own flag is on. A copy placed under the hall is therefore active at once.
        holder->SetActive(false);
        Engine::GameObject* panel =
            UI::UIBuild::Child("VideoReportPanel", holder->transform(), {800, 600})->gameObject();
        panel->AddComponent<VideoReport>();
        for (int i = 0; i < 4; ++i) {
          auto* cell = UI::UIBuild::Child("Reason" + std::to_string(i), panel->transform(), {700, 100})
                           ->gameObject()->AddComponent<EventHallReportCell>();
          // The reasons take the enum values 0 to 3 in child order, which is what lets cells[i] be
          // compared with codes[i] below.
          cell->reportType = static_cast<ReportType>(i);
        }
        hall->videoReportPanel = panel;
      });
    });
  }
  EventHallIndoorUI* hall = nullptr;
};

TEST_F(EventHallIndoorUITest, OpensAReportPanelForTheVideoWhoseReasonsCarryTheirReportCodes) {
  Network::MediaData video;
  video.assetSeqNo = 77;
  VideoReport* report = hall->ShowvideoReportPanel(video);
  ASSERT_NE(report, nullptr);
  EXPECT_TRUE(report->gameObject()->activeInHierarchy());
  EXPECT_EQ(report->transform()->parent(), hall->transform());
  ASSERT_TRUE(report->Media().has_value());
  EXPECT_EQ(report->Media()->assetSeqNo, 77);

  const char* codes[] = {"4801", "4802", "4803", "4804"};
  auto cells = report->gameObject()->GetComponentsInChildren<EventHallReportCell>(true);
  ASSERT_EQ(cells.size(), 4u);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    SCOPED_TRACE(i);
    report->OnSelectToggleCell(cells[i]);
    EXPECT_EQ(report->SelectedReportCode(), codes[i]);
  }
  // A value outside the four reasons gives an empty code.
  EXPECT_EQ(ReportCode(static_cast<ReportType>(9)), "") << "no reason, no code";
}

}  // namespace
}  // namespace Plimora
