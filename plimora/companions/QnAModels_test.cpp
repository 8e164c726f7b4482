/*
 * Checks the question data in two ways: parsed from small inline JSON texts, and loaded from the
 * default bundle through the panels built on it. The fixture registers the asset type before each
 * test, since the texts name their type and are read through the type registry. The bundle test
 * then opens both panels and compares what they show with the data they hold.
 */
#include "plimora/companions/QnAModels.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/DataAssetTypes.h"
#include "engine/core/TestEngine.h"
#include "engine/ui/UITestScene.h"
#include "plimora/companions/QnAUIBlueprint.h"
#include "plimora/ui/BundleTesting.h"

namespace Plimora {
namespace {

class QnAModelsTest : public ::testing::Test {
 protected:
  void SetUp() override { QnAModels::Register(); }
  static Engine::Result<std::shared_ptr<Engine::DataAsset>> Read(const std::string& models) {
    return Engine::DataAssetTypes::Read(R"({"type": "QnAModels", "value": {"models": )" + models + "}}", "qna");
  }
  Engine::TestEngine engine;
};

TEST_F(QnAModelsTest, SlotsAreTheKeysAndAnythingButASlotNumberRefusesTheFile) {
  // Slot 0 is an empty object: a question without title, content or extras still loads.
  auto read = Read(R"({"5": {"title": "a\nb", "content": "c", "additionalInfo": {"URL": "https://x"}}, "0": {}})");
  ASSERT_TRUE(read.ok()) << read.status().ToString();
  const auto* qna = dynamic_cast<const QnAModels*>(read->get());
  ASSERT_NE(qna, nullptr);
  ASSERT_EQ(qna->models.size(), 2u);
  EXPECT_EQ(qna->models.at(5).title, "a\nb");
  EXPECT_EQ(qna->models.at(5).additionalInfo.at("URL"), "https://x");
  EXPECT_EQ(qna->PageCount(4), 2) << "slot 5 lies on the second page";
  // One key for each way to fail: no digits, a negative number, digits with something after them,
  // and no characters.
  for (const char* bad : {R"({"x": {}})", R"({"-1": {}})", R"({"1a": {}})", R"({"": {}})"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(Read(bad).ok());
  }
}

TEST_F(QnAModelsTest, TheShippedPanelsPageTheirQuestionsAndEveryPartnerAnswerLeadsToAPage) {
  UI::Testing::LoadDefaultBundle();
  Engine::Canvas* canvas = Engine::UITestScene::MakeCanvas(1920, 1080);
  auto* staff = QnAUIBlueprint::BuildShippedNQPlaza(
      *Engine::UITestScene::MakeRect("Staff", canvas->transform(), {1000, 900})->gameObject());
  auto* partner = QnAUIBlueprint::BuildShippedReadwell(
      *Engine::UITestScene::MakeRect("Partner", canvas->transform(), {1000, 900})->gameObject());
  const struct Case {
    const char* name;
    QnAUI* qna;
  } cases[] = {{"staff", staff}, {"partner", partner}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.qna->_qnaModels, nullptr) << "the data ships";
    const auto& models = c.qna->_qnaModels->models;
    ASSERT_FALSE(models.empty());
    c.qna->Appear("npc");
    const std::size_t pages = c.qna->_pageContent->pages.size();
    EXPECT_EQ(pages, static_cast<std::size_t>(models.rbegin()->first / QnAUIBlueprint::kQuestionsPerPage + 1));
    // Indexing by slot holds because the pages were built for the highest slot, which leaves a
    // label for each one.
    for (const auto& [slot, model] : models) EXPECT_EQ(c.qna->_pageContent->_pageTitles[slot]->text(), model.title);
    EXPECT_EQ(c.qna->_pageContent->_nextButton->gameObject()->activeSelf(), pages > 1);
  }
  for (const auto& [slot, model] : partner->_qnaModels->models) {
    SCOPED_TRACE(slot);
    // at() throws for an absent key, so a question lacking the entry fails here as well as one
    // with an empty label.
    EXPECT_FALSE(model.additionalInfo.at(ReadwellQnAUI::kButtonNameKey).empty());
    EXPECT_TRUE(model.additionalInfo.at(ReadwellQnAUI::kUrlKey).starts_with("https://"));
  }
}

}  // namespace
}  // namespace Plimora
