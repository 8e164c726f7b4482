#include "plimora/media/StudioMiboMIRTScreen.h"

#include <gtest/gtest.h>

#include "engine/render/Shader.h"
#include "engine/video/ApplyToMaterial.h"
#include "engine/video/VideoTesting.h"
#include "plimora/media/ExhibitionMediaDownLoader.h"
#include "plimora/media/MediaTesting.h"

namespace Plimora {
namespace {

using namespace std::chrono_literals;
using Network::Reply;

class StudioMiboMIRTScreenTest : public Testing::MediaTest {
 protected:
  static Engine::MeshRenderer* Panel(const char* name) {
    auto* renderer = Engine::GameObject::Create(name)->AddComponent<Engine::MeshRenderer>();
    renderer->SetSharedMaterials({std::make_shared<Engine::Material>(Engine::Shader::Find("Standard"))});
    return renderer;
  }
  // Picture i is i + 1 pixels wide, so a panel's texture tells which exhibit it shows.
  void Picture(int i) {
    const std::vector<std::uint8_t> png = Engine::Texture2D(i + 1, 2).EncodeToPNG();
    Engine::TestTempFolder::Write(served.path() / ("p" + std::to_string(i) + ".png"), std::string(png.begin(), png.end()));
  }
  void Exhibits(int images, bool video) {
    std::vector<nlohmann::ordered_json> list;
    auto add = [&](int sortNo, const std::string& file) {
      list.push_back({{"exhibitionMediaAssetSortNo", sortNo},
                      {"exhibitionRoomMediaAsset", {{"assetSeqNo", 100 + sortNo}, {"assetFilePath", Url(file)}, {"assetVersionNo", 1}}}});
    };
    if (video) add(1, "wall.mp4");
    for (int i = 0; i < images; ++i) {
      Picture(i);
      add(10 + i, "p" + std::to_string(i) + ".png");
    }
    backend.Script("ExhibitionRoom/GetExhibitionRoom",
                   Reply::Envelope(200, "ok", {{"exhibitionRoomSeqNo", 3}, {"exhibitionRoomMediaAssetList", list}}));
  }
  StudioMiboMIRTScreen* MakeWall(ExhibitionType type, int panels) {
    Engine::GameObject* object = Engine::GameObject::Create("Wall");
    object->SetActive(false);
    auto* wall = object->AddComponent<StudioMiboMIRTScreen>();
    wall->exhibitionType = type;
    Engine::GameObject* video = Panel("Video")->gameObject();
    wall->videoScreen = video->AddComponent<Engine::MediaPlayer>();
    video->AddComponent<Engine::ApplyToMaterial>();
    wall->bottomBigScreen = Panel("Big");
    for (int i = 0; i < panels; ++i) {
      wall->bottomScreen.emplace_back(Panel("Bottom"));
      wall->topScreen.emplace_back(Panel("Top"));
    }
    object->SetActive(true);
    return wall;
  }
  static int Shown(const Engine::Ref<Engine::MeshRenderer>& panel) {
    auto texture = panel->sharedMaterial()->mainTexture();
    return texture ? texture->width() - 1 : -1;
  }
};

TEST_F(StudioMiboMIRTScreenTest, AContentHallPutsItsFirstPictureOnTheBigPanelAndTheRestAboveAndBelow) {
  struct Case {
    const char* name;
    ExhibitionType type;
    int images, panels;
    int big;
    std::vector<int> row;  // what each lower and upper panel shows; -1 its own picture
  };
  const Case cases[] = {
      {"five pictures, four panels a row", ExhibitionType::ContentHall, 5, 4, 0, {1, 2, 3, 4}},
      {"five pictures, three panels a row", ExhibitionType::ContentHall, 5, 3, 0, {-1, -1, -1}},
      {"no picture at all", ExhibitionType::ContentHall, 0, 2, -1, {-1, -1}},
      {"not a content hall", ExhibitionType::Tivra, 5, 4, -1, {-1, -1, -1, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Exhibits(c.images, false);
    StudioMiboMIRTScreen* wall = MakeWall(c.type, c.panels);
    ExhibitionMediaDownLoader& loader = ExhibitionMediaDownLoader::Instance();
    ASSERT_TRUE(TickUntil([&] { return loader.GetTextureList() && loader.GetTextureList()->size() == std::size_t(c.images); }));
    ASSERT_TRUE(TickUntil([&] {
      return Shown(wall->bottomBigScreen) == c.big && Shown(wall->bottomScreen.back()) == c.row.back();
    }));
    engine.Frames(3);
    EXPECT_EQ(Shown(wall->bottomBigScreen), c.big);
    for (std::size_t i = 0; i < c.row.size(); ++i) {
      EXPECT_EQ(Shown(wall->bottomScreen[i]), c.row[i]) << "lower " << i;
      EXPECT_EQ(Shown(wall->topScreen[i]), c.row[i]) << "upper " << i;
    }
    Engine::Destroy(wall->gameObject());
  }
}

TEST_F(StudioMiboMIRTScreenTest, TheWallLoopsItsFirstVideoOnItsOwnMaterialAndItsSoundToggles) {
  ASSERT_FALSE(Engine::VideoTesting::Record(engine, served.path() / "wall.mp4", {.frames = 10}).empty());
  Exhibits(1, true);
  StudioMiboMIRTScreen* wall = MakeWall(ExhibitionType::Tivra, 0);
  Engine::MediaPlayer* player = wall->videoScreen.get();
  ASSERT_TRUE(engine.FramesUntilInRealTime([&] { return player->isPlaying(); }, 20s));
  EXPECT_TRUE(player->loop());
  auto* apply = player->GetComponent<Engine::ApplyToMaterial>();
  EXPECT_EQ(apply->player(), player);
  EXPECT_EQ(apply->material(), player->GetComponent<Engine::MeshRenderer>()->sharedMaterial());

  player->Pause();
  ASSERT_TRUE(engine.FramesUntilInRealTime([&] { return player->isPlaying(); }, 20s)) << "kept playing";

  EXPECT_FALSE(wall->CheckVideoMute());
  wall->AudioMute();
  EXPECT_TRUE(wall->CheckVideoMute());
  wall->AudioMute();
  EXPECT_FALSE(wall->CheckVideoMute());
}

}  // namespace
}  // namespace Plimora
