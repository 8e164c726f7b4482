// JsonRecord: declares how a plain record maps to a JSON object: its fields, their wire names and the
// order they are written in, right next to the struct. Json::FromJson / Json::ToJson read and write by
// it. Kept free of the JSON library so that record headers stay cheap to include. Compile-time only.
//
//   struct ReqSignIn { std::string userId; std::string password; };
//   PLIMORA_JSON_RECORD(ReqSignIn, userId, password)              // wire names are the member names
//
//   struct Text : State { std::string text; float fontSize = 14; };
//   PLIMORA_JSON_RECORD_DERIVED(Text, State, text, fontSize)      // State's fields are written first
//
//   template <class T> struct Envelope : PlimoraDataBase { T result{}; };
//   template <class T> PLIMORA_JSON_RECORD_DERIVED(Envelope<T>, PlimoraDataBase, result)
//
//   // The long form, for a wire name that is not a C++ name or a field that must be present:
//   constexpr auto JsonFields(Engine::JsonTag<Reply>) {
//     return std::tuple{Engine::JsonField("code", &Reply::code, Engine::JsonPresence::Required),
//                       Engine::JsonField("default", &Reply::isDefault)};
//   }
//
// The declaration goes in the record's own namespace (it is found by argument-dependent lookup).
#pragma once

#include <string_view>
#include <tuple>

namespace Engine {

// A missing optional field keeps the value the record was made with; a missing required one fails.
enum class JsonPresence { Optional, Required };

template <class Owner, class Member>
struct JsonField {
  using MemberType = Member;

  constexpr JsonField(std::string_view name, Member Owner::*member, JsonPresence presence = JsonPresence::Optional)
      : name(name), member(member), presence(presence) {}

  std::string_view name;
  Member Owner::*member;
  JsonPresence presence;
};

// The macros declare a record's fields as a function template (an empty pack of `auto` parameters)
// whose body names the record through this alias, so the tuple of fields is only built in units that
// read or write the record: a header of many records costs little to include.
template <class T, class...>
using JsonLazy = T;

// Selects a record's declaration exactly: a derived record never borrows its base's by conversion.
template <class T>
struct JsonTag {};

template <class T>
concept JsonRecord = requires {
  JsonFields(JsonTag<T>{});
};

template <JsonRecord T>
constexpr auto JsonFieldsOf() {
  return JsonFields(JsonTag<T>{});
}

}  // namespace Engine

#define PLIMORA_JSON_RECORD(Type, ...)                                                                  \
  constexpr auto JsonFields(::Engine::JsonTag<Type>, auto... lazy) {                                    \
    using Lazy_ [[maybe_unused]] = ::Engine::JsonLazy<Type, decltype(lazy)...>;                         \
    return std::tuple{PLIMORA_JSON_FOR_EACH_(PLIMORA_JSON_FIELD_, Lazy_, __VA_ARGS__)};                 \
  }

#define PLIMORA_JSON_RECORD_DERIVED(Type, Base, ...)                                                    \
  constexpr auto JsonFields(::Engine::JsonTag<Type>, auto... lazy) {                                    \
    using Lazy_ [[maybe_unused]] = ::Engine::JsonLazy<Type, decltype(lazy)...>;                         \
    return std::tuple_cat(JsonFields(::Engine::JsonTag<Base>{}),                                        \
                          std::tuple{PLIMORA_JSON_FOR_EACH_(PLIMORA_JSON_FIELD_, Lazy_, __VA_ARGS__)}); \
  }

// Implementation: one JsonField per member name, each followed by a comma (a braced list may end in one).
#define PLIMORA_JSON_FIELD_(Type, member) ::Engine::JsonField(#member, &Type::member),

// Applies macro(Type, x) to each further argument; up to 256 of them.
#define PLIMORA_JSON_FOR_EACH_(macro, Type, ...) \
  __VA_OPT__(PLIMORA_JSON_EXPAND_(PLIMORA_JSON_FOR_EACH_STEP_(macro, Type, __VA_ARGS__)))
#define PLIMORA_JSON_FOR_EACH_STEP_(macro, Type, first, ...) \
  macro(Type, first) __VA_OPT__(PLIMORA_JSON_FOR_EACH_AGAIN_ PLIMORA_JSON_PARENS_(macro, Type, __VA_ARGS__))
#define PLIMORA_JSON_FOR_EACH_AGAIN_() PLIMORA_JSON_FOR_EACH_STEP_
#define PLIMORA_JSON_PARENS_ ()
#define PLIMORA_JSON_EXPAND_(...) \
  PLIMORA_JSON_EXPAND4_(PLIMORA_JSON_EXPAND4_(PLIMORA_JSON_EXPAND4_(PLIMORA_JSON_EXPAND4_(__VA_ARGS__))))
#define PLIMORA_JSON_EXPAND4_(...) \
  PLIMORA_JSON_EXPAND3_(PLIMORA_JSON_EXPAND3_(PLIMORA_JSON_EXPAND3_(PLIMORA_JSON_EXPAND3_(__VA_ARGS__))))
#define PLIMORA_JSON_EXPAND3_(...) \
  PLIMORA_JSON_EXPAND2_(PLIMORA_JSON_EXPAND2_(PLIMORA_JSON_EXPAND2_(PLIMORA_JSON_EXPAND2_(__VA_ARGS__))))
#define PLIMORA_JSON_EXPAND2_(...) \
  PLIMORA_JSON_EXPAND1_(PLIMORA_JSON_EXPAND1_(PLIMORA_JSON_EXPAND1_(PLIMORA_JSON_EXPAND1_(__VA_ARGS__))))
#define PLIMORA_JSON_EXPAND1_(...) __VA_ARGS__
