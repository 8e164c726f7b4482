/*
 * Checks the studio from outside, by rendering records and looking at the picture, the scene
 * objects, the audio source and the record itself. Each test starts with the shared content from
 * AddStudioContent, builds a studio from one of the two layouts with a seeded draw and passes it
 * records made by Record. Several tests send record after record through the same studio without
 * running a frame, so leftovers of an earlier render would show up as failures.
 */
#include "plimora/photo/emoji/GlimmetStudio.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/anim/AnimatorOverrideController.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/TestEngine.h"
#include "engine/render/DrawingTest.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UIRegistry.h"
#include "plimora/avatar/Avatar.h"
#include "plimora/core/LayerValue.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/photo/emoji/GlimmetObject.h"
#include "plimora/photo/emoji/GlimmetRandom.h"
#include "plimora/photo/emoji/GlimmetStudioTesting.h"

namespace Plimora {
namespace {

using EmojiTesting::kRice;
using EmojiTesting::kTop1;
using EmojiTesting::kTop2;
// The camera clears to a colour that is neither white nor any block's, so white in the picture has
// to come from the background board.
const Engine::Color32 kStudioClear(20, 30, 40, 255), kStudioWhite(255, 255, 255, 255);

class GlimmetStudioTest : public ::testing::Test {
 protected:
  // A fatal failure here makes the framework skip the test body, so no test runs on half-loaded
  // content.
  void SetUp() override { ASSERT_TRUE(EmojiTesting::AddStudioContent()); }

  GlimmetStudio* Studio(const char* layout = GlimmetStudio::kTemplate) {
    auto* studio = Engine::Instantiate(Engine::Resources::Load<Engine::GameObject>(layout))->GetComponent<GlimmetStudio>();
    // Seeded so that the choice of music repeats from run to run.
    studio->SetRandom(std::make_shared<GlimmetRandom>(GlimmetRandom::Seeded(3)));
    return studio;
  }

  // Wears top 2, the green block, to tell the record's outfit from the default red one. The item
  // list is present even when empty; a record without a list has to be built by hand, as the
  // defaults test does.
  static std::shared_ptr<GlimmetData> Record(std::string animationID, std::vector<GlimmetAnimationitemData> items = {}) {
    auto data = std::make_shared<GlimmetData>();
    data->avatarInfo = AvatarSave{.avatarId = 0, .hair = 1, .top = 2, .bottom = 1, .shoes = 1, .accessories = {}};
    data->animationData = GlimmetAnimationData{std::move(animationID), std::move(items)};
    return data;
  }

  // The clip in the override's first entry, the one SetAnimation replaces; null if the animator
  // has no override controller. Needs an avatar in the studio.
  static std::shared_ptr<Engine::AnimationClip> Playing(GlimmetStudio& studio) {
    auto* animator = studio.AvatarShown()->GetComponentInChildren<Engine::Animator>(true);
    auto override = std::dynamic_pointer_cast<Engine::AnimatorOverrideController>(animator->runtimeAnimatorController());
    return override ? override->GetOverrides().at(0).second : nullptr;
  }
  // Loads by the studio's own path, so that a test can compare this pointer with the one from
  // Playing.
  static std::shared_ptr<Engine::AnimationClip> Clip(std::string_view id) {
    return ResourceManager::Load<Engine::AnimationClip>(std::string(GlimmetStudio::kAnimationFolder) + std::string(id), ".anim");
  }

  Engine::TestEngine engine;
};

TEST_F(GlimmetStudioTest, TheRenderTextureShowsTheAvatarInTheRecordsOutfitWithItsObjectBeforeTheBackground) {
  PLIMORA_REQUIRE_GRAPHICS();
  Engine::UIRegistry::Get();
  constexpr int kSide = 48;
  auto target = std::make_shared<Engine::RenderTexture>(kSide, kSide, 24);
  Engine::Camera* camera = Engine::TestCamera(target, Engine::Color(kStudioClear), 1 << LayerValue::GlimmetStudio);
  // Half the height: 3 units across 48 pixels, or 16 pixels to a unit.
  camera->SetOrthographicSize(1.5f);
  GlimmetStudio* studio = Studio();
  studio->transform()->SetPosition({0, 0.5f, 0});
  studio->SetGlimmet(Record("Happy_03", {{"Food/rice", "", false}}));
  engine.Frames(1);

  const Engine::Texture2D shot = Engine::ReadBack(*target);
  std::set<std::uint32_t> colours;
  // Packs red, green and blue into one number and leaves alpha out: (200, 40, 40) becomes
  // 0xC82828. Exact matches work because the blocks use an unlit shader.
  for (const Engine::Color32& c : shot.GetPixels32()) colours.insert(std::uint32_t(c.r) << 16 | c.g << 8 | c.b);
  const auto shows = [&](Engine::Color32 c) { return colours.count(std::uint32_t(c.r) << 16 | c.g << 8 | c.b) > 0; };
  EXPECT_TRUE(shows(kTop2)) << "the record's top";
  EXPECT_FALSE(shows(kTop1)) << "not the default top";
  EXPECT_TRUE(shows(kRice)) << "the object";
  EXPECT_TRUE(shows(kStudioWhite)) << "the plain white background";
  // Four pixels from the middle are a quarter of a unit.
  EXPECT_EQ(Engine::Color32(shot.GetPixel(kSide / 2, kSide / 2 + 4)), kTop2) << "the avatar stands in the middle";

  studio->SetGlimmet(nullptr);
  // The texture keeps its old content until the camera draws again, so a frame must pass before
  // the second reading.
  engine.Frames(1);
  const Engine::Texture2D empty = Engine::ReadBack(*target);
  EXPECT_NE(Engine::Color32(empty.GetPixel(kSide / 2, kSide / 2 + 4)), kTop2) << "a cleared studio shows no avatar";
}

TEST_F(GlimmetStudioTest, RenderingFillsTheRecordsDefaultsAndFallsBackOnMissingClips) {
  GlimmetStudio* studio = Studio(GlimmetStudio::kTemplateWithMusic);
  // Has no outfit, animation, music or memo, so whatever is found in it afterwards was written by
  // the studio.
  auto bare = std::make_shared<GlimmetData>();
  studio->SetGlimmet(bare);
  ASSERT_TRUE(bare->animationData);
  EXPECT_EQ(bare->animationData->animationID, "Idle");
  // The default carries no item list at all, which differs from an empty one.
  EXPECT_FALSE(bare->animationData->items);
  EXPECT_EQ(Playing(*studio), Clip("idle")) << "\"Idle\" is not in the bundle: the idle clip";
  EXPECT_EQ(studio->GlimmetData(), bare);
  EXPECT_TRUE(studio->hasAvatar());
  EXPECT_FALSE(studio->hasText());
  EXPECT_FALSE(studio->hasBackGround());

  auto happy = Record("Happy_03");
  studio->SetGlimmet(happy);
  EXPECT_EQ(Playing(*studio), Clip("Happy_03"));
  // Both variants are accepted, so this check doesn't depend on the seed.
  ASSERT_TRUE(happy->musicID == "Happy_01" || happy->musicID == "Happy_02") << happy->musicID;
  const std::string chosen = happy->musicID;
  studio->Refresh();
  EXPECT_EQ(happy->musicID, chosen) << "a record keeps its music";
  EXPECT_EQ(studio->AvatarShown()->transform()->parent(), studio->avatarParent.get());
  // Three renders have run without a frame between them; a count of 1 shows that the old avatar
  // goes at once and not at the frame's end.
  EXPECT_EQ(studio->avatarParent->childCount(), 1) << "nothing of the earlier render stays";

  // Includes inactive children, and so also parts that a later record may switch on.
  for (Engine::Transform* t : studio->gameObject()->GetComponentsInChildren<Engine::Transform>(true))
    EXPECT_EQ(t->gameObject()->layer(), LayerValue::GlimmetStudio) << t->gameObject()->name();
}

TEST_F(GlimmetStudioTest, TheMusicIsChosenFromTheAnimationAndPlaysOnlyWhenItsClipExists) {
  struct Case {
    const char* animationID;
    const char* given;
    const char* variants[2];
    bool plays;
  };
  // The shared content adds one music clip, "Happy_01". The first case therefore plays only if the
  // seeded draw gives 1, and another seed may break it. In the last case the record names its own
  // music, which must win over the "Sad" of its animation; the two equal variants turn the check
  // into a plain comparison.
  const Case cases[] = {
      {"Happy_03", "", {"Happy_01", "Happy_02"}, true},
      {"Sad_04", "", {"Sad_01", "Sad_02"}, false},
      {"Idle", "", {"Idle_01", "Idle_02"}, false},
      {"Food/eat_01", "", {"Idle_01", "Idle_02"}, false},
      {"Sad_04", "Happy_01", {"Happy_01", "Happy_01"}, true},
  };
  GlimmetStudio* studio = Studio(GlimmetStudio::kTemplateWithMusic);
  // One studio takes all cases in turn: the second has no clip and must silence the music the
  // first one started.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.animationID);
    auto record = Record(c.animationID);
    record->musicID = c.given;
    studio->SetGlimmet(record);
    EXPECT_TRUE(record->musicID == c.variants[0] || record->musicID == c.variants[1]) << record->musicID;
    EXPECT_EQ(studio->_audioSource->isPlaying(), c.plays);
    EXPECT_EQ(studio->_audioSource->clip() != nullptr, c.plays);
    // Holds for the silent cases too, because looping is set before the clip is looked up.
    EXPECT_TRUE(studio->_audioSource->loop());
  }
  std::set<std::string> drawn;
  // Sixteen seeds are enough to meet both variants; comparing the whole set also rules out a "_00"
  // or "_03" from a wrong range.
  for (std::uint32_t seed = 0; seed < 16; ++seed)
    drawn.insert(GlimmetStudio::ChooseMusic("Sad_04", GlimmetRandom::Seeded(seed)));
  EXPECT_EQ(drawn, (std::set<std::string>{"Sad_01", "Sad_02"}));

  GlimmetStudio* cell = Studio();
  auto silent = Record("Happy_03");
  cell->SetGlimmet(silent);
  // Without a source PlayMusic isn't reached, and the id stays empty.
  EXPECT_EQ(silent->musicID, "") << "a studio without a music source chooses none";
}

TEST_F(GlimmetStudioTest, ObjectsHangOnTheirPartsAtTheTemplatesOffsetAndMissingOnesAreSkipped) {
  GlimmetStudio* studio = Studio(GlimmetStudio::kTemplateWithMusic);
  // Has to exist before the render, which logs the warning looked for below.
  Engine::LogCapture log;
  // Of the five items the first and the last are placed. The second has no blueprint, the third
  // lacks the object component, and the fourth names a part that doesn't exist, which is the one
  // case that logs.
  studio->SetGlimmet(Record("Happy_03", {{"Food/rice", "RightHand", true},
                                         {"Food/none", "", false},
                                         {"Food/plain", "", false},
                                         {"Food/rice", "NoSuchPart", false},
                                         {"Food/rice", "", true}}));
  Avatar* avatar = studio->AvatarShown();
  ASSERT_EQ(studio->GlimmetObjects().size(), 2u);
  // The list keeps the order of the record's items, skipped ones left out: index 1 is the fifth
  // item.
  Engine::Transform* inHand = studio->GlimmetObjects()[0]->transform();
  Engine::Transform* onRoot = studio->GlimmetObjects()[1]->transform();
  EXPECT_EQ(inHand->parent(), avatar->RightHand());
  EXPECT_EQ(onRoot->parent(), avatar->transform());
  for (Engine::Transform* placed : {inHand, onRoot}) {
    // The offset and scale that the "Test/Rice" template sets on its root, unchanged by the new
    // parent.
    EXPECT_EQ(placed->localPosition(), Engine::Vector3(0.6f, 0.1f, -0.5f));
    EXPECT_EQ(placed->localScale(), Engine::Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_TRUE(placed->GetComponent<GlimmetObject>()->canFXSoundPlay) << "the large view lets objects play";
  }
  EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "NoSuchPart"));

  Engine::GameObject* sparkle = nullptr;
  auto record = Record("Idle", {});
  record->emotionPath = "Happy";
  studio->SetGlimmet(record);
  EXPECT_TRUE(studio->GlimmetObjects().empty()) << "an empty list places nothing";
  // Looks at direct children only, so an effect hung deeper would leave the pointer null.
  // Instantiating adds "(Clone)" to the template's name.
  for (Engine::Transform* child : studio->AvatarShown()->transform()->children())
    if (child->gameObject()->name() == "Sparkle(Clone)") sparkle = child->gameObject();
  ASSERT_NE(sparkle, nullptr) << "the effect hangs on the avatar's root";
  EXPECT_EQ(sparkle->transform()->localPosition(), Engine::Vector3::zero());

  GlimmetStudio* cell = Studio();
  cell->SetGlimmet(Record("Idle", {{"Food/rice", "", false}}));
  ASSERT_EQ(cell->GlimmetObjects().size(), 1u);
  EXPECT_FALSE(cell->GlimmetObjects()[0]->canFXSoundPlay) << "cells stay quiet";
}

TEST_F(GlimmetStudioTest, TheMessageIsCutAt60UnitsWithoutSplittingACharacterAndShownAsTyped) {
  struct Case {
    std::string text, shown;
  };
  // The limit itself and one unit past it are both covered.
  const std::string sixty(60, 'a');
  // In the third case the last character takes two UTF-16 units, 60 and 61. A cut at 60 would
  // halve it, so the whole character goes and 59 letters remain. The markup case expects the
  // escaped form, which displays the tags as text.
  const Case cases[] = {
      {sixty + "b", sixty},
      {sixty, sixty},
      {std::string(59, 'a') + "\xF0\x9F\x98\x80", std::string(59, 'a')},
      {"<b>hi</b>", Engine::RichTextMarkup::Escape("<b>hi</b>")},
      {"", ""},
  };
  GlimmetStudio* studio = Studio();
  for (const Case& c : cases) {
    auto record = Record("Idle");
    record->memoData.emplace().info.memoTextContent = c.text;
    studio->SetGlimmet(record);
    EXPECT_EQ(studio->_glimmetMessage->text(), c.shown) << c.text;
    EXPECT_EQ(studio->hasText(), !c.shown.empty());
  }
  // Works on the record of the last case, whose memo was empty: the new text must reach both the
  // record and the label.
  studio->ChangeText("new words");
  EXPECT_EQ(studio->GlimmetData()->memoData->info.memoTextContent, "new words");
  EXPECT_EQ(studio->_glimmetMessage->text(), "new words");
}

TEST_F(GlimmetStudioTest, ClearingEmptiesTheStudioAndGivesTheBackgroundBackItsColour) {
  GlimmetStudio* studio = Studio();
  // Read before any render, since SetGlimmet paints the image white.
  const Engine::Color created = studio->_glimmetBackGround->color();
  auto sprite = Engine::Sprite::Create(std::make_shared<Engine::Texture2D>(4, 4), Engine::Rect(0, 0, 4, 4), {0.5f, 0.5f});
  ResourceManager::TEST_AddBundleAsset(BundleTypes::Default,
                                       ResourceManager::GetKey("Sprites/GlimmetBackGround/Park", ".sprite").first, sprite);
  auto record = Record("Idle", {{"Food/rice", "", false}});
  record->backGroundID = "Park";
  record->memoData.emplace().info.memoTextContent = "hi";
  studio->SetGlimmet(record);
  EXPECT_TRUE(studio->hasBackGround());
  EXPECT_EQ(studio->_glimmetBackGround->color(), Engine::Color::white());

  // The template's colour is white as well, so without this red a clear that forgot the colour
  // would still pass.
  studio->_glimmetBackGround->SetColor(Engine::Color::red());
  studio->SetGlimmet(nullptr);
  EXPECT_FALSE(studio->hasAvatar());
  EXPECT_FALSE(studio->hasText());
  EXPECT_FALSE(studio->hasBackGround());
  EXPECT_EQ(studio->_glimmetBackGround->color(), created);
  EXPECT_EQ(studio->GlimmetData(), nullptr);
  EXPECT_TRUE(studio->GlimmetObjects().empty());
  // No frame has run since the clear, so the avatar must already be gone.
  EXPECT_EQ(studio->avatarParent->childCount(), 0);

  record->backGroundID = "NoSuchPicture";
  // The test's own pointer kept the record alive while the studio let go of it, so it can be shown
  // again.
  studio->SetGlimmet(record);
  EXPECT_FALSE(studio->hasBackGround()) << "a missing picture leaves plain white";
}

TEST_F(GlimmetStudioTest, APartIsFoundAmongTheDirectChildrenBeforeTheSubtrees) {
  Engine::GameObject* top = Engine::GameObject::Create("Top");
  // Arm is created before the direct Hand, so a plain depth-first walk would meet the deeper Hand
  // first and fail the first check.
  Engine::GameObject* deep = Engine::GameObject::Create("Hand", Engine::GameObject::Create("Arm", top->transform())->transform());
  Engine::GameObject* direct = Engine::GameObject::Create("Hand", top->transform());
  Engine::GameObject* only = Engine::GameObject::Create("Finger", deep->transform());
  EXPECT_EQ(GlimmetStudio::FindChildObject(top->transform(), "Hand"), direct->transform());
  // Three levels down, through Arm and the deeper Hand, which proves that the search goes on when
  // no direct child matches.
  EXPECT_EQ(GlimmetStudio::FindChildObject(top->transform(), "Finger"), only->transform());
  // The starting object itself doesn't count as a hit.
  EXPECT_EQ(GlimmetStudio::FindChildObject(top->transform(), "Top"), nullptr);
  EXPECT_EQ(GlimmetStudio::FindChildObject(nullptr, "Hand"), nullptr);
}

}  // namespace
}  // namespace Plimora
