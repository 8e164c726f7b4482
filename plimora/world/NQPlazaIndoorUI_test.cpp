#include "plimora/world/NQPlazaIndoorUI.h"

#include <gtest/gtest.h>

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
        plaza->nqPlazaQna = MakeQnA<NQPlazaQnAUI>("NQPlazaQnA");
        plaza->readwellQna = MakeQnA<ReadwellQnAUI>("ReadwellQnA");
        plaza->gameObject()->SetActive(true);
      });
    });
  }
  template <class T>
  T* MakeQnA(const char* name) {
    Engine::GameObject* root = UI::UIBuild::Child(name, plaza->transform(), {1000, 800})->gameObject();
    T* qna = root->AddComponent<T>();
    qna->closeButton = UI::UIBuild::MakeButton("Close", root->transform(), "X", {80, 80}, {450, 350});
    for (int i = 0; i < 2; ++i)
      qna->pages.emplace_back(UI::UIBuild::Child("Page", root->transform(), {900, 600})->gameObject());
    return qna;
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
  EXPECT_EQ(staff->CurrentPage(), 0);
  EXPECT_TRUE(staff->pages[0]->activeSelf());
  EXPECT_FALSE(staff->pages[1]->activeSelf());

  const struct Case {
    const char* name;
    QnAUI* qna;
  } cases[] = {{"staff", staff}, {"partner", partner}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.qna->closeButton->onClick.Invoke();
    engine.Frames(static_cast<int>(c.qna->closeDuration / kFrame) - 2);
    EXPECT_TRUE(Shown(c.qna)) << "still closing";
    engine.Frames(4);
    EXPECT_FALSE(Shown(c.qna));
  }
}

}  // namespace
}  // namespace Plimora
