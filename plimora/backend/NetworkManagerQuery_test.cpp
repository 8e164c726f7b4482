/*
 * Checks the forms that the GetQuery overloads build, by flattening each one into name and value
 * pairs and comparing the whole list. Order, missing fields and extra fields therefore all count.
 * The user number is read from the signed-in client, since the overloads that add it take it from
 * there.
 */
#include <gtest/gtest.h>

#include "plimora/backend/NetworkManagerTesting.h"
#include "plimora/backend/NetworkManagerTyped.h"
#include "plimora/backend/ResRefresh.h"

namespace Plimora::Network {
namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

Fields FieldsOf(const Engine::WebForm& form) {
  Fields out;
  for (const auto& part : form.parts()) out.emplace_back(part.name, part.value);
  return out;
}

TEST_F(NetworkManagerTest, EachFormOfGetQueryWritesItsFieldsInOrder) {
  SignInAndSettle();
  const std::string self = Client().UserSeqNo();
  // The fifth string has no partner, so two fields come out of five strings.
  EXPECT_EQ(FieldsOf(NetworkManager::GetQuery({"a", "1", "b", "2", "dangling"})), (Fields{{"a", "1"}, {"b", "2"}}));
  EXPECT_TRUE(FieldsOf(NetworkManager::GetQuery(std::vector<std::string>{})).empty());

  const std::vector<std::pair<std::string, int>> numbers = {{"pageNo", 2}, {"userSeqNo", 99}, {"count", 10}};
  // With the flag on, the list's own userSeqNo of 99 gives way to the client's number, which goes
  // last; with it off, 99 stays in its place.
  EXPECT_EQ(FieldsOf(Client().GetQuery(numbers, true)), (Fields{{"pageNo", "2"}, {"count", "10"}, {"userSeqNo", self}}));
  EXPECT_EQ(FieldsOf(Client().GetQuery(numbers, false)), (Fields{{"pageNo", "2"}, {"userSeqNo", "99"}, {"count", "10"}}));

  const Engine::JsonValue object = {{"name", "홍길동"}, {"list", {1, 2}}, {"inner", {{"k", "v"}}}, {"none", nullptr}};
  // For a JSON object the user number comes first instead.
  EXPECT_EQ(FieldsOf(Client().GetQuery(object, true)),
            (Fields{{"userSeqNo", self}, {"name", "홍길동"}, {"list", "[1,2]"}, {"inner", R"({"k":"v"})"}, {"none", ""}}));
  EXPECT_EQ(FieldsOf(Client().GetQuery(std::string(R"({"x":true,"y":1.5})"), false)), (Fields{{"x", "true"}, {"y", "1.5"}}));
  EXPECT_EQ(FieldsOf(Client().GetQuery(std::string("not json"), true)), (Fields{{"userSeqNo", self}}));

  ResRefresh record;
  record.userSeqNo = 3;
  record.accessToken = "tok";
  // Record fields that were never set are still written, with empty values.
  EXPECT_EQ(FieldsOf(Client().GetQuery(record, false)),
            (Fields{{"userSeqNo", "3"}, {"accessToken", "tok"}, {"accessTokenExpireAt", ""}, {"refreshToken", ""},
                    {"refreshTokenExpireAt", ""}, {"now", ""}}));
}

}  // namespace
}  // namespace Plimora::Network
