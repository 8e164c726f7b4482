/*
 * Builds a tag on a world-space canvas by hand and follows it from placeholder to name and back,
 * checking text and colour at each turn. It also checks that the canvas gets the main camera and
 * that a click raises the event once.
 */
#include "plimora/ui/BlueTitleUIBase.h"

#include <gtest/gtest.h>

#include "engine/core/TestEngine.h"
#include "engine/math/ColorUtility.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora::UI {
namespace {

Engine::Color Hex(const char* text) {
  Engine::Color color;
  EXPECT_TRUE(Engine::ColorUtility::TryParseHtmlString(text, color));
  return color;
}

TEST(BlueTitleUIBaseTest, ShowsThePlaceholderInBlueUntilThereIsAName) {
  Engine::TestEngine engine;
  // The camera has to exist, tagged, before the tag object becomes active, because Awake looks up
  // the main camera just once.
  Engine::GameObject* cameraObject = Engine::GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  auto* camera = cameraObject->AddComponent<Engine::Camera>();

  Engine::GameObject* go = Engine::GameObject::Create("GroundTag");
  go->SetActive(false);
  UIBuild::Place(*go, {400, 100});
  go->AddComponent<Engine::Canvas>()->SetRenderMode(Engine::RenderMode::WorldSpace);
  auto* tag = go->AddComponent<BlueTitleUIBase>();
  tag->_nameText = UIBuild::MakeLabel("Name", go->transform(), "", {400, 100});
  go->SetActive(true);
  EXPECT_EQ(go->GetComponent<Engine::Canvas>()->worldCamera(), camera);

  tag->InitPlaceHolder("이름을 지어주세요");
  EXPECT_EQ(tag->_nameText->text(), "이름을 지어주세요");
  EXPECT_EQ(tag->_nameText->color(), Hex("#829FFF"));
  tag->SetName("우리집");
  EXPECT_EQ(tag->_nameText->text(), "우리집");
  EXPECT_EQ(tag->_nameText->color(), Hex("#FFFFFF"));
  // The new placeholder is stored but stays unseen until the name is emptied below.
  tag->InitPlaceHolder("새 이름");
  EXPECT_EQ(tag->_nameText->text(), "우리집") << "a name stays over a new placeholder";
  tag->SetName("");
  EXPECT_EQ(tag->_nameText->text(), "새 이름");
  EXPECT_EQ(tag->_nameText->color(), Hex("#829FFF"));

  int clicks = 0;
  tag->OnButtonClicked.Add([&] { ++clicks; });
  tag->OnClickButton();
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace Plimora::UI
