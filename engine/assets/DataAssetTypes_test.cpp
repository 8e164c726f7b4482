/*
 * Runs data files through DataAssetTypes::Read with record types declared here. The first test
 * covers a good file and the ways a file is refused; the second covers a record that refers to
 * blueprints by path, read in and written back out. Types and blueprints are registered inside
 * each test, after its engine is made and before Read looks them up.
 */
#include "engine/assets/DataAssetTypes.h"

#include <gtest/gtest.h>

#include "engine/assets/BlueprintRef.h"
#include "engine/core/TestEngine.h"

namespace Engine {
namespace {

struct TypedAnswer {
  std::string question, answer;
};
PLIMORA_JSON_RECORD(TypedAnswer, question, answer)

struct AnswerTable : DataAsset {
  std::vector<TypedAnswer> answers;
};
PLIMORA_JSON_RECORD(AnswerTable, answers)

struct ShopCells : DataAsset {
  std::vector<BlueprintRef> cells;
  float spacing = 0;
};
PLIMORA_JSON_RECORD(ShopCells, cells, spacing)

TEST(DataAssetTypes, ReadsRegisteredTypesAndRefusesTheRest) {
  TestEngine engine;
  DataAssetTypes::Register<AnswerTable>("AnswerTable");
  auto table = DataAssetTypes::Read(R"({"type": "AnswerTable", "value": {"answers": [{"question": "q", "answer": "a"}]}})",
                                    "answers");
  ASSERT_TRUE(table.ok()) << table.status().ToString();
  // Read returns the base type, so the cast shows that the registered type is what was really
  // made.
  auto* typed = dynamic_cast<AnswerTable*>(table->get());
  ASSERT_NE(typed, nullptr);
  // The name comes from Read's second argument; the JSON holds none.
  EXPECT_EQ(typed->name(), "answers");
  ASSERT_EQ(typed->answers.size(), 1u);
  EXPECT_EQ(typed->answers[0].answer, "a");

  // The two MissingField rows get the same message, which names both keys. The row with 3 for a
  // list expects the field's name in the error, so the reader's message has to survive the prefix
  // Read adds.
  const struct {
    const char* json;
    StatusCode code;
    const char* fragment;
  } refused[] = {
      {R"({"type": "Script", "value": {}})", StatusCode::NotFound, "no data asset type 'Script'"},
      {R"({"value": {}})", StatusCode::MissingField, "\"type\""},
      {R"({"type": "AnswerTable"})", StatusCode::MissingField, "\"value\""},
      {R"({"type": "AnswerTable", "value": {"answers": 3}})", StatusCode::WrongKind, "answers"},
      {R"({"type": )", StatusCode::Malformed, ""},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.json);
    auto r = DataAssetTypes::Read(c.json, "x");
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.status().code(), c.code) << r.status().ToString();
    EXPECT_NE(r.status().message().find(c.fragment), std::string::npos) << r.status().ToString();
  }
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

TEST(DataAssetTypes, RecordsHoldTemplatesByPath) {
  TestEngine engine;
  DataAssetTypes::Register<ShopCells>("ShopCells");
  Blueprints::Register("Blueprints/UI/ItemButton", [](GameObject&) {});
  // One path is registered and the other is not. The file still loads, because an unknown path
  // does not make the record malformed.
  auto shop = DataAssetTypes::Read(R"({"type": "ShopCells", "value": {"cells": ["Blueprints/UI/ItemButton", "Blueprints/UI/Gone"],
                                    "spacing": 12.5}})", "shop");
  ASSERT_TRUE(shop.ok()) << shop.status().ToString();
  auto* cells = dynamic_cast<ShopCells*>(shop->get());
  ASSERT_EQ(cells->cells.size(), 2u);
  // Compares pointers: the reference must lead to the registry's own template, not a copy.
  EXPECT_EQ(cells->cells[0].Get(), Blueprints::Get("Blueprints/UI/ItemButton"));
  // The unregistered path shows up here, as a null from Get.
  EXPECT_EQ(cells->cells[1].Get(), nullptr);
  // 12.5 is exact in binary, so comparing floats for equality holds.
  EXPECT_EQ(cells->spacing, 12.5f);
  // Writing gives back the path texts, including the one that leads to no template.
  EXPECT_EQ(Json::ToJson(*cells), R"({"cells":["Blueprints/UI/ItemButton","Blueprints/UI/Gone"],"spacing":12.5})");
}

}  // namespace
}  // namespace Engine
