/*
 * Builds small screens in a test scene, runs ScreenCheck over them and compares the misses with
 * what each screen should give. The main fixture first puts white frames into the default bundle,
 * so an untouched button has its frame and yields no miss of its own. A table covers screens with
 * one miss or none, a separate test covers an object with two, and the last fixture leaves the
 * frames out to show when an absent picture starts to count.
 */
#include "plimora/ui/ScreenCheck.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/render/Sprite.h"
#include "engine/ui/Toggle.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/ui/SkinSprite.h"
#include "plimora/ui/UISkin.h"
#include "plimora/ui/UIBuild.h"
#include "plimora/ui/UITesting.h"

namespace Plimora::UI {
namespace {

// Sixteen equal colours fill the 4 by 4 texture and the sprite covers all of it, so each sample
// PlainWhite takes is the given colour: white is plain, red is a picture.
std::shared_ptr<Engine::Sprite> FlatSprite(Engine::Color color) {
  auto texture = std::make_shared<Engine::Texture2D>(4, 4);
  texture->SetPixels(std::vector<Engine::Color>(16, color));
  texture->Apply();
  return Engine::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f});
}

class ScreenCheckTest : public Testing::UISceneTest {
 protected:
  // The skin's frames, as the default bundle's atlas holds them: white, for a tint to colour.
  void SetUp() override {
    Testing::UISceneTest::SetUp();
    for (std::string_view frame : {UISkin::kButtonFrame, UISkin::kPanelFrame})
      ResourceManager::TEST_AddBundleAsset(BundleTypes::Default, ResourceManager::GetKey(frame, ".sprite").first,
                                           FlatSprite(Engine::Color::white()));
  }

  // The builder runs inside Load, so the canvas belongs to the loaded scene; its object is carried
  // out through the captured pointer and checked after Load returns. The canvas is named "Screen",
  // which is why expected paths begin with that name.
  std::vector<ScreenMiss> CheckScreen(const std::function<void(Engine::Transform*)>& build) {
    Engine::GameObject* screen = nullptr;
    Load("Checked", [&] {
      Engine::Canvas* canvas = Engine::UITestScene::MakeCanvas(1920, 1080, "Screen", 0);
      screen = canvas->gameObject();
      build(canvas->transform());
    });
    return ScreenCheck::Check(*screen);
  }
};

TEST_F(ScreenCheckTest, NamesWhatAPersonWouldMiss) {
  const struct {
    const char* name;
    std::function<void(Engine::Transform*)> build;
    const char* path;      // of the one miss, or null for none
    const char* fragment;  // of its description
  } cases[] = {
      {"a captioned button", [](Engine::Transform* at) { UIBuild::MakeButton("Ok", at, "확인", {300, 100}); }, nullptr,
       nullptr},
      {"white words on a white button",
       [](Engine::Transform* at) {
         Engine::Button* b = UIBuild::MakeButton("Ok", at, "확인", {300, 100});
         b->GetComponent<Engine::Image>()->SetColor(Engine::Color::white());
       },
       "Screen/Ok", "neither a visible label nor a picture"},
      {"a button whose label is blank",
       [](Engine::Transform* at) {
         Engine::Button* b = UIBuild::MakeButton("Ok", at, "확인", {300, 100});
         // Two spaces are not an empty string, so this reaches the search for a character other
         // than blank, tab or newline.
         b->GetComponentInChildren<Engine::Text>()->SetText("  ");
       },
       "Screen/Ok", "neither"},
      {"a button on a plain white picture",
       [](Engine::Transform* at) {
         Engine::Button* b = UIBuild::MakeButton("Ok", at, "", {100, 100});
         // With the SkinSprite disabled, Walk skips its test for a named picture, so the sprite
         // set by hand is the only thing that decides the case.
         b->GetComponent<SkinSprite>()->SetEnabled(false);
         b->GetComponent<Engine::Image>()->SetSprite(FlatSprite(Engine::Color::white()));
       },
       "Screen/Ok", "neither"},
      {"a button showing a coloured picture",
       [](Engine::Transform* at) {
         Engine::Button* b = UIBuild::MakeButton("Ok", at, "", {100, 100});
         b->GetComponent<SkinSprite>()->SetEnabled(false);
         b->GetComponent<Engine::Image>()->SetSprite(FlatSprite(Engine::Color::red()));
       },
       nullptr, nullptr},
      {"a label too long for its rect",
       [](Engine::Transform* at) {
         // The text is far longer than 120 by 40 holds. The fragment "overflows" stands in the
         // message whether width or height is exceeded, so the case doesn't depend on the label's
         // wrap mode.
         UIBuild::MakeLabel("Title", at, "추천 웬들 타운으로 이동합니다. 추천 웬들 타운으로 이동합니다.", {120, 40});
       },
       "Screen/Title", "overflows"},
      {"a toggle that is a white square",
       [](Engine::Transform* at) {
         // The toggle has no Text below it and its fill is white, so neither ShowsLabel nor
         // ShowsPicture can find anything.
         Engine::RectTransform* tab = UIBuild::Child("Tab", at, {100, 100});
         UIBuild::Fill(*tab->gameObject(), Engine::Color::white());
         tab->gameObject()->AddComponent<Engine::Toggle>();
       },
       "Screen/Tab", "a toggle with neither"},
      {"a toggle with its caption",
       [](Engine::Transform* at) {
         Engine::RectTransform* tab = UIBuild::Child("Tab", at, {200, 100});
         UIBuild::Fill(*tab->gameObject(), Engine::Color(0.9f, 0.9f, 0.9f));
         UIBuild::MakeLabel("Text", tab, "종합", {200, 100});
         tab->gameObject()->AddComponent<Engine::Toggle>();
       },
       nullptr, nullptr},
      {"a hidden button", [](Engine::Transform* at) { UIBuild::MakeButton("Ok", at, "", {100, 100})->gameObject()->SetActive(false); },
       nullptr, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<ScreenMiss> misses = CheckScreen(c.build);
    if (!c.path) {
      // The streamed text is evaluated only when the expectation fails, and then misses has a
      // front element to print.
      EXPECT_TRUE(misses.empty()) << misses.front().path << ": " << misses.front().what;
      continue;
    }
    // This assertion leaves the test on failure, so misses[0] below exists. The list may be empty
    // when the message is built, hence the check before front().
    ASSERT_EQ(misses.size(), 1u) << (misses.empty() ? "" : misses.front().what);
    EXPECT_EQ(misses[0].path, c.path);
    EXPECT_NE(misses[0].what.find(c.fragment), std::string::npos) << misses[0].what;
  }
}

// An icon button whose icon the skin lacks is named twice: the picture that is missing and the
// button that shows nothing.
TEST_F(ScreenCheckTest, AnIconTheBundleLacksIsNamedByItsPath) {
  const std::vector<ScreenMiss> misses =
      CheckScreen([](Engine::Transform* at) { UIBuild::MakeButton("NoSuchIconButton", at, "", {100, 100}); });
  // Both misses belong to the same object. Walk tests the control before its skin picture, so the
  // button comes first and the picture's path is found in the second.
  ASSERT_EQ(misses.size(), 2u);
  EXPECT_EQ(misses[0].path, "Screen/NoSuchIconButton");
  EXPECT_NE(misses[1].what.find("Sprites/UI/Icons/NoSuchIconButton"), std::string::npos) << misses[1].what;
}

// Before the download the skin is not in: a captioned button reads on its colour alone, and its
// frame is missing only once the bundle that holds it has come in without it.
class ScreenCheckWithoutSkinTest : public Testing::UISceneTest {};

TEST_F(ScreenCheckWithoutSkinTest, AFrameIsMissingOnlyOnceItsBundleIsIn) {
  // The order matters: nothing in the loop takes the bundle asset away again, so the pass without
  // a bundle has to run first.
  for (const bool bundleIn : {false, true}) {
    SCOPED_TRACE(bundleIn ? "the bundle is in" : "the bundle is on its way");
    // Any asset brings the bundle in. This one is not the button frame, so HasBundleFor can hold
    // for the frame's path while the picture itself stays absent.
    if (bundleIn)
      ResourceManager::TEST_AddBundleAsset(BundleTypes::Default, ResourceManager::GetKey("Sprites/Other", ".sprite").first,
                                           FlatSprite(Engine::Color::red()));
    Engine::GameObject* screen = nullptr;
    Load(bundleIn ? "In" : "OnItsWay", [&] {
      Engine::Canvas* canvas = Engine::UITestScene::MakeCanvas(1920, 1080, "Screen", 0);
      screen = canvas->gameObject();
      UIBuild::MakeButton("Ok", canvas->transform(), "확인", {300, 100});
    });
    const std::vector<ScreenMiss> misses = ScreenCheck::Check(*screen);
    if (!bundleIn) {
      EXPECT_TRUE(misses.empty()) << misses.front().path << ": " << misses.front().what;
      continue;
    }
    // The caption still reads on the button's colour, so the button is no miss and the absent
    // frame is the only one.
    ASSERT_EQ(misses.size(), 1u);
    EXPECT_NE(misses[0].what.find(std::string(UISkin::kButtonFrame)), std::string::npos) << misses[0].what;
  }
}

}  // namespace
}  // namespace Plimora::UI
