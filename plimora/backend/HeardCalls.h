// Test helpers for the callback client's endpoints: what a caller's callbacks heard, and a partial
// match of a JSON value against what a test expects. Test code only; main thread.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "plimora/backend/NetworkManager.h"

namespace Plimora::Network {

struct HeardCalls {
  int bare = 0;
  int failed = 0;
  std::vector<Engine::JsonValue> values;

  bool Any() const { return bare > 0 || failed > 0 || !values.empty(); }
  NetworkManager::Action Bare() {
    return [this] { ++bare; };
  }
  NetworkManager::Action Failed() {
    return [this] { ++failed; };
  }
  NetworkManager::OnSuccess Value() {
    return [this](const Engine::JsonValue& value) { values.push_back(value); };
  }
  template <class T>
  NetworkManager::OnTypedSuccess<T> Record() {
    return [this](const T& record) { values.push_back(Engine::Json::ToValue(record)); };
  }
};

// Every member of `want` is in `got` with that value; lists match element by element.
inline void ExpectContains(const Engine::JsonValue& got, const Engine::JsonValue& want,
                           const std::string& where = "$") {
  if (want.is_object()) {
    ASSERT_TRUE(got.is_object()) << where;
    for (const auto& [key, value] : want.items()) {
      ASSERT_TRUE(got.contains(key)) << where << "." << key;
      ExpectContains(got[key], value, where + "." + key);
    }
  } else if (want.is_array()) {
    ASSERT_TRUE(got.is_array()) << where;
    ASSERT_EQ(got.size(), want.size()) << where;
    for (std::size_t i = 0; i < want.size(); ++i) ExpectContains(got[i], want[i], where + "[" + std::to_string(i) + "]");
  } else {
    EXPECT_EQ(got, want) << where;
  }
}

}  // namespace Plimora::Network
