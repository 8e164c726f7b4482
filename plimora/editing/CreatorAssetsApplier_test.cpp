/*
 * Runs CreatorAssetsApplier on small two-part models against a test backend that serves one
 * picture from a temporary folder. Apply starts the work and the texture arrives some frames
 * later, so each check on a texture or file comes after Applied has ticked the engine until
 * AppliedTexture is set. The tests follow the picture from download to local file to the
 * renderers' materials, and the creator asset info into or out of the model's record. A last test,
 * without the backend, checks the file names and group codes that CreatorAssetInfo derives by
 * itself.
 */
#include "plimora/editing/CreatorAssetsApplier.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/AssetBundleTesting.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "plimora/backend/BackendTesting.h"
#include "plimora/core/CachedAssetDictionary.h"
#include "plimora/space/BlueprintObjectStructure.h"
#include "plimora/space/CreatorAssetInfoExpansion.h"
#include "plimora/space/State.h"

namespace Plimora {
namespace {

class CreatorAssetsApplierTest : public Network::BackendTest {
 protected:
  void SetUp() override {
    // The inherited backend, folder and engine are used below and in the tests, so the base set-up
    // runs first.
    BackendTest::SetUp();
    backend.ServeFiles("files/", served.path());
    Engine::WriteFile(served.path() / "sofa.png", Engine::PngBytes(4, 2, Engine::Color::red()));
    shared = std::make_shared<Engine::Material>(Engine::Shader::Find("Standard"));
  }

  // Only group and version vary. The URL stays the same for every version, so a repeated fetch can
  // only come from the changed version, not from a changed address.
  std::shared_ptr<CreatorAssetInfo> Info(std::string group, std::string version) const {
    return std::make_shared<CreatorAssetInfo>(
        CreatorAssetInfo{group, "2704", "42", version, backend.BaseUrl() + "files/sofa.png"});
  }
  // A model with the template's shared material on an active and an inactive part.
  Engine::GameObject* Model(bool withRecord) {
    Engine::GameObject* root = Engine::GameObject::Create("Sofa");
    for (const char* part : {"Seat", "Cover"})
      Engine::GameObject::Create(part, root->transform())->AddComponent<Engine::MeshRenderer>()->SetSharedMaterials({shared});
    // Switched off after its renderer is in place, so Cover differs from Seat only in being
    // inactive.
    root->transform()->Find("Cover")->gameObject()->SetActive(false);
    // The record starts without a creatorAssetInfoExpansion; a test either sets one itself or
    // checks whether Apply did.
    if (withRecord) root->AddComponent<ZARARezaz::BlueprintObjectStructure>()->data = std::make_shared<ZARARezaz::BlueprintObject>("Sofa");
    return root;
  }
  static Engine::MeshRenderer* Part(Engine::GameObject* model, const char* name) {
    return model->transform()->Find(name)->gameObject()->GetComponent<Engine::MeshRenderer>();
  }
  // Counts the requests that reached the backend, so a texture taken from memory or from disk adds
  // nothing.
  std::size_t Fetches() const { return backend.Requests("files/sofa.png").size(); }
  // The model must already carry an applier, since the pointer is used unchecked. Returns false if
  // the texture has not come by the time TickUntil gives up.
  bool Applied(Engine::GameObject* model) {
    auto* applier = model->GetComponent<CreatorAssetsApplier>();
    return TickUntil([&] { return applier->AppliedTexture() != nullptr; });
  }

  Engine::TestTempFolder served;
  std::shared_ptr<Engine::Material> shared;
};

TEST_F(CreatorAssetsApplierTest, ATextureIsDownloadedOncePerVersionIntoItsOwnFile) {
  Engine::GameObject* first = Model(false);
  CreatorAssetsApplier::Apply(first, Info("2503", "3"));
  ASSERT_TRUE(Applied(first));
  // The name joins group, the two fixed numbers and version: 2503, 2704, 42 and 3 give
  // Tex_2503_2704_42_3.png. The folder's spelling is part of the expected path.
  const std::filesystem::path v3 = folder.path() / "CreateorAssets" / "Tex_2503_2704_42_3.png";
  EXPECT_TRUE(std::filesystem::exists(v3));

  // The memory cache gone, the same version comes from its file.
  CachedAssetDictionary::Clear(CachedAssetDictionaryInstanceKeys::CreatorAssets);
  Engine::GameObject* second = Model(false);
  CreatorAssetsApplier::Apply(second, Info("2503", "3"));
  ASSERT_TRUE(Applied(second));
  // Still one request after two models: the second texture came from the file, as memory had been
  // cleared.
  EXPECT_EQ(Fetches(), 1u);

  // Cleared again so that memory cannot answer for version 4. The file of version 3 is still on
  // disk and must not be used for it.
  CachedAssetDictionary::Clear(CachedAssetDictionaryInstanceKeys::CreatorAssets);
  Engine::GameObject* third = Model(false);
  CreatorAssetsApplier::Apply(third, Info("2503", "4"));
  ASSERT_TRUE(Applied(third));
  EXPECT_EQ(Fetches(), 2u) << "a new version is a new file";
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "CreateorAssets" / "Tex_2503_2704_42_4.png"));
}

TEST_F(CreatorAssetsApplierTest, TheTextureGoesOnTheActivePartsOwnMaterialsAndOnlyHomeItemsIntoTheirRecord) {
  struct Case {
    const char* group;
    bool recorded;
  };
  // All three groups get the texture, but only 2502 may leave its info in the record. Each round
  // builds a fresh model, so a record filled in one round cannot show up in the next.
  for (const Case c : {Case{"2502", true}, Case{"2503", false}, Case{"2501", false}}) {
    SCOPED_TRACE(c.group);
    Engine::GameObject* model = Model(true);
    CreatorAssetsApplier::Apply(model, Info(c.group, "3"));
    ASSERT_TRUE(Applied(model));
    const auto texture = model->GetComponent<CreatorAssetsApplier>()->AppliedTexture();
    EXPECT_EQ(Part(model, "Seat")->sharedMaterial()->mainTexture(), texture);
    // Writing the texture straight into the shared material would also satisfy the check above;
    // this one and the null check on the shared material rule that out.
    EXPECT_NE(Part(model, "Seat")->sharedMaterial(), shared);
    EXPECT_NE(Part(model, "Cover")->sharedMaterial()->mainTexture(), texture) << "inactive parts are left alone";
    EXPECT_EQ(shared->mainTexture(), nullptr) << "the template's material is not touched";
    const auto& expansion = model->GetComponent<ZARARezaz::BlueprintObjectStructure>()->data->creatorAssetInfoExpansion;
    EXPECT_EQ(expansion != nullptr, c.recorded);
    // A missing expansion has already been judged against the case, so the version is read only
    // when there is one.
    if (expansion) {
      EXPECT_EQ(expansion->assetVersionNo, "3");
    }
  }
}

TEST_F(CreatorAssetsApplierTest, AModelWhoseRecordCarriesAReferenceTakesItBeforeItsFirstFrame) {
  Engine::GameObject* model = Model(true);
  auto& record = *model->GetComponent<ZARARezaz::BlueprintObjectStructure>()->data;
  // The info is in the record before the component is added, and Apply is never called for this
  // model: the applier has to find the reference by itself.
  record.creatorAssetInfoExpansion = std::make_shared<ZARARezaz::CreatorAssetInfoExpansion>(Info("2502", "5")->ToZARARezazExpansion());
  auto* applier = model->AddComponent<CreatorAssetsApplier>();
  // Adding the component takes nothing yet; the pick-up happens in the frames that Applied ticks
  // next.
  EXPECT_FALSE(applier->isInitialized);
  ASSERT_TRUE(Applied(model));
  EXPECT_EQ(applier->Info().assetVersionNo, "5");

  // With neither a record nor a call to Apply, the applier has no source for an info and must stay
  // uninitialized over two frames.
  Engine::GameObject* bare = Engine::GameObject::Create("Bare");
  auto* none = bare->AddComponent<CreatorAssetsApplier>();
  engine.Frames(2);
  EXPECT_FALSE(none->isInitialized) << "nothing to take";
  // A null info and a null model are both accepted and change nothing.
  CreatorAssetsApplier::Apply(bare, nullptr);
  CreatorAssetsApplier::Apply(nullptr, Info("2502", "5"));
  EXPECT_FALSE(none->isInitialized);
}

TEST(CreatorAssetInfoTest, LocalFileNamesAndGroups) {
  Engine::TestTempFolder data;
  // Local texture paths are built below this folder, so it is set before the first
  // GetLocalTexturePath.
  Engine::Application::SetPersistentDataPath(data.path());
  struct Case {
    std::optional<std::string> group, url;
    std::optional<std::string> file;  // below "CreateorAssets"
    AssetGroupCodes code;
  };
  // The extension comes from the last part of the URL: tex.v2.png gives .png, while the dot in
  // a.b/texture belongs to a folder and gives none. An empty group still yields a name, with two
  // underscores in a row. A null or empty URL yields no path, and neither does the group "../..",
  // although its URL is usable. Group codes are recognised by number (2502) or by name (Town);
  // others become None.
  const Case cases[] = {
      {"2502", "https://cdn.example/a/b/tex.v2.png", "Tex_2502_2704_42_3.png", AssetGroupCodes::Trend},
      {"Town", "https://cdn.example/a.b/texture", "Tex_Town_2704_42_3", AssetGroupCodes::Town},
      {"", "https://cdn.example/t.jpg", "Tex__2704_42_3.jpg", AssetGroupCodes::None},
      {std::nullopt, "", std::nullopt, AssetGroupCodes::None},
      {"25x1", std::nullopt, std::nullopt, AssetGroupCodes::None},
      {"../..", "https://cdn.example/t.png", std::nullopt, AssetGroupCodes::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.group.value_or("<null>") + " " + c.url.value_or("<null>"));
    const CreatorAssetInfo info{c.group, "2704", "42", "3", c.url};
    EXPECT_EQ(info.AssetGroupCode(), c.code);
    const std::optional<std::filesystem::path> path = info.GetLocalTexturePath();
    EXPECT_EQ(path, c.file ? std::optional(data.path() / "CreateorAssets" / *c.file) : std::nullopt);
    const CreatorAssetInfo back = CreatorAssetInfo::CreateFromZARARezazExpansion(info.ToZARARezazExpansion());
    EXPECT_EQ(back.assetSeqNo, "42");
    // An absent URL and an empty one count as equal here, so the round trip may turn one into the
    // other.
    EXPECT_EQ(back.textureDownloadURL.value_or(""), c.url.value_or(""));
  }
}

}  // namespace
}  // namespace Plimora
