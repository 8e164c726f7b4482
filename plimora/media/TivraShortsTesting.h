// TivraShortsTesting: what the shorts booth's tests share: the template list scripted on the dev
// backend with its files served from the fixture's folder, small pictures written there, and the
// avatar area made from its shipped template with the signed-in user's dressed avatar. Tests only.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Blueprints.h"
#include "engine/render/Texture2D.h"
#include "plimora/avatar/AvatarManager.h"
#include "plimora/media/MediaTesting.h"
#include "plimora/media/TivraShortDataManager.h"
#include "plimora/media/TivraShortsAvatarController.h"

namespace Plimora::Testing {

class TivraShortsTest : public MediaTest {
 protected:
  using Json = nlohmann::ordered_json;
  static constexpr const char* kListPath = "Communication/GetGlimmetTemplateList";

  void SetUp() override {
    MediaTest::SetUp();
    TivraShortsAvatarController::RegisterBlueprint();
  }

  TivraShortDataManager& Data() { return TivraShortDataManager::Instance(); }
  // The list the backend answers from now on.
  void ScriptTemplates(const Json& templates) {
    backend.Script(kListPath, Dev::Reply::Envelope(200, "ok",
                                                   {{"glimmetTemplateTotalCount", templates.size()},
                                                    {"glimmetTemplateList", templates}}));
  }
  // A template by its seq no, with its list picture served under that name ("" for none).
  Json Template(int seqNo, const std::string& listImage) {
    return {{"glimmetTemplateSortNo", seqNo},
            {"glimmetTemplateSeqNo", seqNo},
            {"glimmetTemplateListImageFilePath", listImage.empty() ? "" : Url(listImage)},
            {"glimmetTemplateBgTypeCode", 9401},
            {"glimmetTemplateOriginalTypeCode", 9402}};
  }
  // A served picture of one colour.
  void WritePicture(const std::string& name, Engine::Color color, int width = 8, int height = 6) {
    Engine::Texture2D picture(width, height, Engine::TextureFormat::RGBA32, false);
    picture.SetPixels(std::vector<Engine::Color>(std::size_t(width) * height, color));
    const std::vector<std::uint8_t> png = picture.EncodeToPNG();
    Engine::TestTempFolder::Write(served.path() / name, std::string(png.begin(), png.end()));
  }
  // The area from its shipped template, with the user's outfit known first so the avatar is dressed.
  TivraShortsAvatarController* OpenArea() {
    Await(AvatarManager::Instance()->WaitForInitialized());
    Data().CreateAvatarInfo(Engine::Blueprints::Get(TivraShortsAvatarController::kBlueprint));
    engine.Frames(1);
    return Data().GetAvatarController();
  }
};

}  // namespace Plimora::Testing
