#include "plimora/companions/PetDecorationData.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Resources.h"
#include "plimora/backend/NetworkManagerTesting.h"
#include "plimora/editing/OwnedItemPage.h"

namespace Plimora {
namespace {

class PetDecorationDataTest : public Network::NetworkManagerTest {};

// The developer's backend gives every user items of the pet's four slots: each must be one the
// client can put on, or the editor would list items that dress nothing.
TEST_F(PetDecorationDataTest, EveryPetItemTheDevBackendServesHasAModel) {
  PetDecorationData::Register();
  const auto table = Engine::Resources::Load<PetDecorationData>(PetDecorationData::kPath);
  ASSERT_NE(table, nullptr);
  SignIn();
  for (PetItemCategoryCodes slot : {PetItemCategoryCodes::Necklase, PetItemCategoryCodes::Cap,
                                    PetItemCategoryCodes::Cloth, PetItemCategoryCodes::Shoes}) {
    const std::string type = std::to_string(static_cast<std::int32_t>(slot));
    SCOPED_TRACE(type);
    const std::optional<OwnedItemPage> page = Await(OwnedItemPage::Fetch("2502", type, 0, 12, "[test]"));
    ASSERT_TRUE(page.has_value());
    EXPECT_FALSE(page->models.empty());
    for (const auto& item : page->models) EXPECT_NE(table->Find(item->id), nullptr) << item->id;
  }
}

}  // namespace
}  // namespace Plimora
