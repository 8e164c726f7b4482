#include "plimora/companions/NPCDialogUI.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestEngine.h"

namespace Plimora {
namespace {

TEST(NPCDialogUITest, OneNpcWrittenWithEitherFirstLetterFindsItsPicture) {
  Engine::TestEngine engine;
  auto builder = std::make_shared<Engine::Texture2D>(1, 1);
  Engine::Resources::RegisterAsset("_Local/Sprites/NPC/BuildNPC", [builder] { return builder; });
  const struct Case {
    const char* name;
    std::shared_ptr<Engine::Texture2D> expected;
  } cases[] = {{"BuildNPC", builder}, {"buildNPC", builder}, {"Nimbi", nullptr}, {"", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(NPCDialogUI::LoadPicture(c.name), c.expected);
  }
}

TEST(NPCDialogUITest, ANewBoxClosesTheOpenOneAndEveryBoxRunsItsCloseActionLater) {
  Engine::TestEngine engine;
  std::vector<std::string> calls;
  NPCDialogUI* first = NPCDialogUI::Show(
      "BuildNPC", "first", "구매", "다음에", false, true, [&] { calls.push_back("confirm"); },
      [&] { calls.push_back("cancel"); }, [&] { calls.push_back("shown"); }, [&] { calls.push_back("closed 1"); });
  EXPECT_EQ(NPCDialogUI::Current(), first);
  const Engine::Ref<NPCDialogUI> firstBox(first);
  NPCDialogUI* second = NPCDialogUI::Show("BuildNPC", "second", "확인", "", true, false, {}, {}, {},
                                          [&] { calls.push_back("closed 2"); });
  const Engine::Ref<NPCDialogUI> secondBox(second);
  EXPECT_TRUE(first->IsClosed());
  EXPECT_EQ(NPCDialogUI::Current(), second);
  EXPECT_EQ(calls, (std::vector<std::string>{"shown"})) << "replacing runs neither button's action";
  engine.Frames(5);  // 0.1 s
  EXPECT_EQ(calls.size(), 1u);
  ASSERT_TRUE(engine.FramesUntil([&] { return calls.size() == 2; }, 20));
  EXPECT_EQ(calls.back(), "closed 1");

  second->OnClickCancelBtn();
  second->OnClickConfirmBtn();  // a closed box takes no second press
  EXPECT_EQ(NPCDialogUI::Current(), nullptr);
  ASSERT_TRUE(engine.FramesUntil([&] { return calls.size() == 3; }, 20));
  EXPECT_EQ(calls.back(), "closed 2");
  engine.Frames(1);
  EXPECT_FALSE(firstBox) << "closed boxes are destroyed";
  EXPECT_FALSE(secondBox);
}

}  // namespace
}  // namespace Plimora
