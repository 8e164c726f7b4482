// PlimoraDataBase: the envelope of every backend reply, {"code", "message", "result"}. The plain
// envelope is PlimoraDataBase<>; PlimoraDataBase<T> adds the typed "result" (absent when the reply
// has none or it is null). Code 200 means success. Plain records made by the JSON reader; any thread.
//
//   Engine::Result<PlimoraDataBase<ResSignIn>> reply = Engine::Json::FromJson<PlimoraDataBase<ResSignIn>>(body);
//   if (reply && PlimoraDataBaseExtension::IsValid(reply->code)) Keep(*reply->result);
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/JsonRecord.h"

namespace Plimora::Network {

template <class T = void>
struct PlimoraDataBase;

template <>
struct PlimoraDataBase<void> {
  std::int32_t code = 0;
  std::string message;
};
PLIMORA_JSON_RECORD(PlimoraDataBase<>, code, message)

template <class T>
struct PlimoraDataBase : PlimoraDataBase<void> {
  std::optional<T> result;
};
template <class T>
PLIMORA_JSON_RECORD_DERIVED(PlimoraDataBase<T>, PlimoraDataBase<>, result)

}  // namespace Plimora::Network
