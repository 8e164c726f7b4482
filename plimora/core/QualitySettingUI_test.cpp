/*
 * Opens the real settings panel, clicks its toggles and compares three things: which toggle is
 * ticked, which level is stored, and which level the engine uses. The helpers reach the toggles by
 * their path in the panel, so the tests also depend on the object names in the template.
 */
#include "plimora/core/QualitySettingUI.h"

#include <gtest/gtest.h>

#include "engine/render/QualitySettings.h"
#include "engine/store/PlayerPrefs.h"
#include "plimora/core/SettingTesting.h"

namespace Plimora {
namespace {

class QualitySettingUITest : public SettingTest {
 protected:
  // Shows the settings only when they are not open yet, so a test can come back to the page from
  // the main one within the same panel.
  void OpenQualityPage() {
    if (Setting::IsNull()) Show();
    ASSERT_TRUE(Click("Main/QualityButton"));
    ASSERT_TRUE(Find("QualitySetting")->activeSelf());
  }
  static Engine::Toggle* Level(const char* name) {
    return Find(std::string("QualitySetting/") + name)->GetComponent<Engine::Toggle>();
  }
  // Joins the names of all ticked toggles, so two ticked at once would give "LowHigh" and fail,
  // and none gives an empty text.
  static std::string Ticked() {
    std::string out;
    for (const char* name : {"Low", "Medium", "High"})
      if (Level(name)->isOn()) out += name;
    return out;
  }
};

TEST_F(QualitySettingUITest, ShowingTicksTheStoredLevel) {
  Engine::QualitySettings::SetQualityLevel(1);
  // The current level is 1 throughout, so -1 (no entry) falls back to "Medium", while 3 is outside
  // the range and ticks nothing.
  const struct {
    int stored;  // -1: no entry
    const char* ticked;
  } cases[] = {{-1, "Medium"}, {0, "Low"}, {2, "High"}, {1, "Medium"}, {3, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    Engine::PlayerPrefs::DeleteKey(QualitySettingUI::kQualityLevelKey);
    if (c.stored >= 0) Engine::PlayerPrefs::SetInt(QualitySettingUI::kQualityLevelKey, c.stored);
    OpenQualityPage();
    EXPECT_EQ(Ticked(), c.ticked);
    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 1) << "showing applies nothing";
    // Closed after each case, so the next one shows a new panel that reads the newly stored level.
    Setting::GetInstance()->OnClickCloseBtn();
    engine.Frames(1);
  }
}

TEST_F(QualitySettingUITest, ATickedLevelIsStoredAndAppliedAtOnceWhileShown) {
  // Starts on High, so the first click, on Low, is a real change.
  Engine::PlayerPrefs::SetInt(QualitySettingUI::kQualityLevelKey, 2);
  OpenQualityPage();
  const int switchesBefore = Engine::QualitySettings::switchCount();
  const struct {
    const char* click;
    int level;
  } cases[] = {{"Low", 0}, {"Medium", 1}, {"High", 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.click);
    ASSERT_TRUE(Click(std::string("QualitySetting/") + c.click));
    EXPECT_EQ(Ticked(), c.click);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(QualitySettingUI::kQualityLevelKey, -1), c.level);
    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), c.level);
  }
  // Each click picks a level other than the one in use, so three clicks make exactly three
  // switches; the toggles going off add none.
  EXPECT_EQ(Engine::QualitySettings::switchCount(), switchesBefore + 3);

  // Hidden, the page no longer listens.
  ASSERT_TRUE(Click("QualitySetting/BackButton"));
  EXPECT_TRUE(Find("Main")->activeSelf());
  for (const char* name : {"Low", "Medium", "High"}) EXPECT_EQ(Level(name)->onValueChanged.GetRuntimeListenerCount(), 0);

  // Shown again it listens once per toggle, not twice.
  OpenQualityPage();
  EXPECT_EQ(Ticked(), "High");
  ASSERT_TRUE(Click("QualitySetting/Medium"));
  // A count of 2 here would mean that listeners from the first showing had survived.
  EXPECT_EQ(Level("Medium")->onValueChanged.GetRuntimeListenerCount(), 1);
  EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 1);
}

// The stored 2 wins although the engine stays at level 0, since reading the level applies nothing.
TEST_F(QualitySettingUITest, TheStoredLevelDefaultsToTheCurrentOne) {
  Engine::QualitySettings::SetQualityLevel(0);
  EXPECT_EQ(QualitySettingUI::StoredQualityLevel(), 0);
  Engine::PlayerPrefs::SetInt(QualitySettingUI::kQualityLevelKey, 2);
  EXPECT_EQ(QualitySettingUI::StoredQualityLevel(), 2);
}

}  // namespace
}  // namespace Plimora
