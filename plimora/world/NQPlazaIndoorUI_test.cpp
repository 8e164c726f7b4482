/*
 * Builds the plaza panel with both question panels in a scene and follows them from hidden,
 * through shown, to closed by their own buttons. The close is driven frame by frame, so the test
 * can look at a panel just before and just after its closing ends. The staff and partner panels go
 * through the same closing steps.
 */
#include "plimora/world/NQPlazaIndoorUI.h"

#include <gtest/gtest.h>

#include "plimora/companions/QnAUIBlueprint.h"
#include "plimora/ui/UIBuild.h"
#include "plimora/ui/UITesting.h"

namespace Plimora {
namespace {

class NQPlazaIndoorUITest : public UI::Testing::UISceneTest {
 protected:
  void SetUp() override {
    UISceneTest::SetUp();
    Load("NQPlaza", [this] {
      SceneCanvas("IndoorCanvas", 3, [this](Engine::Transform* canvas) {
        plaza = PanelUnder<NQPlazaIndoorUI>(canvas, "NQPlazaIndoorUI", false);
        plaza->nqPlazaQna = QnAUIBlueprint::BuildNQPlaza(*Child("NQPlazaQnA"), 2);
        plaza->readwellQna = QnAUIBlueprint::BuildReadwell(*Child("ReadwellQnA"), 2);
        // Switched on only after both panels are assigned, because Awake hides and binds just
        // those it finds set.
        plaza->gameObject()->SetActive(true);
      });
    });
  }
  Engine::GameObject* Child(const char* name) {
    return UI::UIBuild::Child(name, plaza->transform(), {1000, 800})->gameObject();
  }
  static bool Shown(const QnAUI* qna) { return qna->gameObject()->activeSelf(); }

  NQPlazaIndoorUI* plaza = nullptr;
};

TEST_F(NQPlazaIndoorUITest, ShowsEachQnAForItsNPCAndHidesItOnlyAfterItsClosing) {
  QnAUI* staff = plaza->nqPlazaQna.get();
  QnAUI* partner = plaza->readwellQna.get();
  EXPECT_FALSE(Shown(staff));
  EXPECT_FALSE(Shown(partner));

  plaza->ShowNQPlazaQnAUI("nqStaffNPC");
  plaza->ShowReadwellQnAUI();
  EXPECT_TRUE(Shown(staff));
  EXPECT_EQ(staff->NpcName(), "nqStaffNPC");
  EXPECT_EQ(partner->NpcName(), NQPlazaIndoorUI::ReadwellNPCName);
  EXPECT_EQ(staff->_pageContent->currentPage(), 0);
  EXPECT_TRUE(staff->_pageContent->pages[0]->activeSelf());
  EXPECT_FALSE(staff->_pageContent->pages[1]->activeSelf());

  const struct Case {
    const char* name;
    QnAUI* qna;
  } cases[] = {{"staff", staff}, {"partner", partner}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Goes through the listener bound in Awake, so the binding is tested along with the hiding.
    c.qna->closeButton->onClick.Invoke();
    // For a closing of N frames the checks fall at about N - 2 and N + 2, which leaves room for
    // rounding.
    engine.Frames(static_cast<int>(c.qna->closeDuration / kFrame) - 2);
    EXPECT_TRUE(Shown(c.qna)) << "still closing";
    engine.Frames(4);
    EXPECT_FALSE(Shown(c.qna));
  }
}

}  // namespace
}  // namespace Plimora
