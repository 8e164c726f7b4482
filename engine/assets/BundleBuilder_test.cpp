/*
 * Builds bundles from source folders and checks either what loads back or how the build fails. The
 * first test takes five existing folders through BuildFromFolder and LoadFromMemory, then asks the
 * loaded bundles for known assets; the second cuts two sprites from one atlas; the third runs a
 * table of faulty manifests over one fixed set of files. WriteAtlasPng supplies the picture for
 * the last two, and its two colours make a misplaced rect visible.
 */
#include "engine/assets/BundleBuilder.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleTesting.h"
#include "engine/assets/DataAssetTypes.h"
#include "engine/core/TestEngine.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace Engine {
namespace {

struct Answer {
  std::string question, answer;
};
PLIMORA_JSON_RECORD(Answer, question, answer)
struct DefaultAIChatAnswer : DataAsset {
  std::vector<Answer> answers;
};
PLIMORA_JSON_RECORD(DefaultAIChatAnswer, answers)

TEST(BundleBuilder, TheDevBackendsFiveBundlesBuildAndLoad) {
  TestEngine engine;
  // LoadAsset below needs the type registered under the name the data file gives; the build itself
  // checks only the file's shape.
  DataAssetTypes::Register<DefaultAIChatAnswer>("DefaultAIChatAnswer");
  const std::filesystem::path root = PLIMORA_DEFAULT_BUNDLES;
  // A folder and its bundle may be named differently: the folder "default" holds the bundle
  // "resources_default".
  const struct {
    const char* folder;
    const char* bundle;
  } bundles[] = {{"base", "base"},
                 {"scenes", "scenes"},
                 {"default", "resources_default"},
                 {"home", "resources_home"},
                 {"town", "resources_town"}};
  // Filled in the order of the table, so loaded[1] is scenes, loaded[2] default, loaded[3] home
  // and loaded[4] town; the ASSERTs in the loop stop the test before a gap could shift them.
  std::vector<std::shared_ptr<AssetBundle>> loaded;
  for (const auto& b : bundles) {
    SCOPED_TRACE(b.folder);
    auto file = BundleBuilder::BuildFromFolder(root / b.folder);
    ASSERT_TRUE(file.ok()) << file.status().ToString();
    auto bundle = AssetBundle::LoadFromMemory(std::move(*file));
    ASSERT_TRUE(bundle.ok()) << bundle.status().ToString();
    EXPECT_EQ((*bundle)->name(), b.bundle);
    loaded.push_back(*bundle);
  }
  EXPECT_TRUE(loaded[1]->isStreamedSceneAssetBundle());
  EXPECT_EQ(loaded[1]->GetAllScenePaths().size(), 17u);
  auto bgm = loaded[2]->LoadAsset<AudioClip>("assets/plimoraresources/default/bundle/sound/bgm/bgm_mibotown.mp3");
  ASSERT_NE(bgm, nullptr);
  EXPECT_EQ(bgm->frequency(), 16000);
  auto answers = loaded[2]->LoadAsset<DefaultAIChatAnswer>("defaultaichatanswer");
  ASSERT_NE(answers, nullptr);
  EXPECT_EQ(answers->answers.at(0).question, "안녕");
  EXPECT_TRUE(loaded[2]->Contains("assets/plimoraresources/default/bundle/blueprints/ui/toptoastmessageui.blueprint"));
  EXPECT_TRUE(loaded[2]->Contains("assets/plimoraresources/default/bundle/dataassets/system/plimorauisystem.asset"));
  EXPECT_TRUE(loaded[3]->Contains("assets/plimoraresources/home/bundle/blueprints/furnitures/bedgreen.blueprint"));
  EXPECT_NE(loaded[4]->LoadAsset<Texture2D>("assets/plimoraresources/town/bundle/blueprints/mibotown/props/bench.png"),
            nullptr);
}

// 8 x 4: the left half red, the right half blue.
void WriteAtlasPng(const std::filesystem::path& file) {
  Texture2D atlas(8, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x) atlas.SetPixel(x, y, x < 4 ? Color::red() : Color::blue());
  const std::vector<std::uint8_t> png = atlas.EncodeToPNG();
  // Built from both iterators, so zero bytes inside the PNG stay in the string.
  WriteFile(file, std::string(png.begin(), png.end()));
}

TEST(BundleBuilder, SpritesCutFromOneAtlasShareItsTexture) {
  TestEngine engine;
  TestTempFolder folder;
  WriteFile(folder.path() / "bundle.json", R"({"bundle": "atlas", "assets": [{"file": "ui/atlas.png"},
      {"file": "ui/red.sprite"}, {"file": "ui/blue.sprite"}]})");
  WriteAtlasPng(folder.path() / "ui/atlas.png");
  WriteFile(folder.path() / "ui/red.sprite", R"({"texture": "ui/atlas.png", "rect": [0, 0, 4, 4], "border": [1, 1, 1, 1]})");
  // Starts at x 4 and ends at 8, exactly the atlas's right edge, so it also covers the limit of
  // the bounds check.
  WriteFile(folder.path() / "ui/blue.sprite", R"({"texture": "ui/atlas.png", "rect": [4, 0, 4, 4]})");
  auto file = BundleBuilder::BuildFromFolder(folder.path());
  ASSERT_TRUE(file.ok()) << file.status().ToString();
  auto bundle = AssetBundle::LoadFromMemory(std::move(*file));
  ASSERT_TRUE(bundle.ok()) << bundle.status().ToString();
  auto red = (*bundle)->LoadAsset<Sprite>("ui/red.sprite");
  // Found without folder or extension, while red is asked by its whole key.
  auto blue = (*bundle)->LoadAsset<Sprite>("blue");
  ASSERT_NE(red, nullptr);
  ASSERT_NE(blue, nullptr);
  // Holds only if the bundle decodes the atlas once and hands the same texture to both sprites.
  EXPECT_EQ(red->texture(), blue->texture());
  EXPECT_EQ(red->border(), Vector4(1, 1, 1, 1));
  const Rect rect = blue->rect();
  EXPECT_EQ(rect.x, 4);
  EXPECT_EQ(rect.width, 4);
  // Column 4 is the first blue one; a rect one pixel further left would read red.
  EXPECT_EQ(blue->texture()->GetPixel(static_cast<int>(rect.x), 0), Color::blue());
  EXPECT_EQ(red->texture()->GetPixel(static_cast<int>(red->rect().x), 0), Color::red());
}

TEST(BundleBuilder, RefusesSourcesThatWouldNotLoad) {
  // Each row gives a manifest, the code it must fail with and a piece of the message; an empty
  // piece matches any message.
  const struct {
    const char* name;
    std::string manifest;
    StatusCode code;
    const char* fragment;
  } cases[] = {
      {"a file outside the folder", R"({"bundle": "b", "assets": [{"file": "../secret.txt"}]})",
       StatusCode::InvalidArgument, ""},
      {"a missing file", R"({"bundle": "b", "assets": [{"file": "gone.txt"}]})", StatusCode::NotFound, "gone.txt"},
      {"an image that is none", R"({"bundle": "b", "assets": [{"file": "fake.png"}]})", StatusCode::Malformed, "fake.png"},
      {"a sound that is none", R"({"bundle": "b", "assets": [{"file": "fake.wav"}]})", StatusCode::Malformed, "fake.wav"},
      {"data without a type", R"({"bundle": "b", "assets": [{"file": "untyped.asset"}]})", StatusCode::MissingField,
       "\"type\""},
      {"no kind", R"({"bundle": "b", "assets": [{"file": "tool.exe"}]})", StatusCode::InvalidArgument, "no kind"},
      {"an unknown kind", R"({"bundle": "b", "assets": [{"file": "note.txt", "kind": "script"}]})",
       StatusCode::InvalidArgument, "no kind"},
      {"names that repeat", R"({"bundle": "b", "assets": [{"file": "note.txt"}, {"file": "note.txt"}]})",
       StatusCode::Malformed, "repeats"},
      {"no bundle name", R"({"assets": []})", StatusCode::MissingField, "bundle"},
      {"an empty bundle name", R"({"bundle": ""})", StatusCode::Malformed, "names no bundle"},
      {"a sprite of a missing image",
       R"({"bundle": "b", "assets": [{"file": "icon.sprite"}]})", StatusCode::NotFound, "atlas.png"},
      {"a sprite outside its image",
       R"({"bundle": "b", "assets": [{"file": "atlas.png"}, {"file": "wide.sprite"}]})", StatusCode::OutOfRange,
       "outside"},
      {"a data asset without a builder", R"({"bundle": "b", "dataAssets": [{"name": "x.asset"}]})",
       StatusCode::MissingField, "builder"},
      {"a data asset named like a blueprint",
       R"({"bundle": "b", "blueprints": [{"builder": "Blueprints/X", "name": "x"}],
           "dataAssets": [{"builder": "DataAssets/X", "name": "X"}]})",
       StatusCode::Malformed, "repeats"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new folder for each row. The manifest sits in src so that ../secret.txt is a real file,
    // and the refusal comes from its place, not from its absence.
    TestTempFolder folder;
    WriteFile(folder.path() / "src/bundle.json", c.manifest);
    WriteFile(folder.path() / "src/fake.png", "not a picture");
    // Opens like a WAV file but ends after the "fmt " tag, so there is no sound to decode.
    WriteFile(folder.path() / "src/fake.wav", "RIFF....WAVEfmt ");
    WriteFile(folder.path() / "src/untyped.asset", R"({"value": {}})");
    // The content does not matter: ReadAsset refuses a file without a kind before opening it.
    WriteFile(folder.path() / "src/tool.exe", "MZ");
    WriteFile(folder.path() / "src/note.txt", "hello");
    // Fits the atlas, but its row lists only the sprite: an image on disk that the manifest leaves
    // out is not found.
    WriteFile(folder.path() / "src/icon.sprite", R"({"texture": "atlas.png", "rect": [0, 0, 4, 4]})");
    // Ends at 6 + 4 = 10 on an image 8 pixels wide.
    WriteFile(folder.path() / "src/wide.sprite", R"({"texture": "atlas.png", "rect": [6, 0, 4, 4]})");
    WriteAtlasPng(folder.path() / "src/atlas.png");
    WriteFile(folder.path() / "secret.txt", "outside");
    auto built = BundleBuilder::BuildFromFolder(folder.path() / "src");
    ASSERT_FALSE(built.ok());
    EXPECT_EQ(built.status().code(), c.code) << built.status().ToString();
    EXPECT_NE(built.status().ToString().find(c.fragment), std::string::npos) << built.status().ToString();
  }
  // Nothing is written to it, so opening bundle.json is what fails.
  TestTempFolder empty;
  EXPECT_EQ(BundleBuilder::BuildFromFolder(empty.path()).status().code(), StatusCode::NotFound);
}

}  // namespace
}  // namespace Engine
