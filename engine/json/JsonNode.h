// JsonNode: one value of a parsed JsonDocument, read in place from the document's tape (a flat list of
// 64-bit words: a kind in the top byte and a payload below, numbers in the following word, containers
// pointing past their end). A small value that borrows the document: valid while the document lives.
// Any thread that may read the document.
//
//   Engine::Result<Engine::JsonDocument> doc = Engine::JsonDocument::Parse(text);
//   for (Engine::JsonNode::Member m : doc->Root().members()) if (m.key == "code") ... m.value.Int64() ...
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "engine/json/JsonValueFwd.h"

namespace Engine {

class JsonNode {
 public:
  // The kind byte of each tape word.
  enum class Kind : char {
    Null = 'n',
    True = 't',
    False = 'f',
    Signed = 'l',
    Unsigned = 'u',
    Double = 'd',
    String = '"',
    Array = '[',
    Object = '{',
  };
  struct Member;
  class Items;
  class Members;

  // A node to assign over; reading it is undefined.
  JsonNode() = default;
  JsonNode(const std::uint64_t* tape, const char* strings, std::size_t index)
      : tape_(tape), strings_(strings), index_(index) {}

  Kind kind() const { return static_cast<Kind>(tape_[index_] >> 56); }
  bool is_null() const { return kind() == Kind::Null; }
  bool is_object() const { return kind() == Kind::Object; }
  bool is_array() const { return kind() == Kind::Array; }
  bool is_string() const { return kind() == Kind::String; }
  bool is_boolean() const { return kind() == Kind::True || kind() == Kind::False; }
  bool is_number() const { return kind() == Kind::Signed || kind() == Kind::Unsigned || kind() == Kind::Double; }

  // Each of these is for a node already known to be of its kind.
  bool Bool() const { return kind() == Kind::True; }
  std::int64_t Int64() const { return Word<std::int64_t>(); }
  std::uint64_t Uint64() const { return Word<std::uint64_t>(); }
  double Double() const { return Word<double>(); }
  // Numbers of any kind as a double, the way the tree converts them.
  double Number() const;
  std::string_view String() const {
    const char* at = strings_ + Payload();
    std::uint32_t length;
    std::memcpy(&length, at, sizeof length);
    return {at + sizeof length, length};
  }

  Items items() const;
  Members members() const;
  // Items of an array or members of an object, as the document holds them (duplicate keys included).
  std::size_t Count() const;
  // The member named key of an object, as Json::Find sees it in the tree (the last of repeated keys);
  // a default node with `found` false when there is none or this is no object.
  struct Lookup;
  Lookup Find(std::string_view key) const;

  // The same value as a tree, built the way Json::Parse builds one (a repeated key keeps the place of
  // its first and the value of its last).
  JsonValue ToValue() const;
  // "null", "object", "array", "string", "boolean", "integer" or "number", as errors name kinds.
  std::string_view KindName() const;

  // The node that follows this one and everything inside it.
  JsonNode Next() const { return JsonNode(tape_, strings_, After()); }
  std::size_t index() const { return index_; }

 private:
  static constexpr std::uint64_t kPayload = (std::uint64_t{1} << 56) - 1;

  std::uint64_t Payload() const { return tape_[index_] & kPayload; }
  template <class T>
  T Word() const {
    T value;
    std::memcpy(&value, &tape_[index_ + 1], sizeof value);
    return value;
  }
  std::size_t After() const {
    switch (kind()) {
      case Kind::Array:
      case Kind::Object:
        return static_cast<std::uint32_t>(tape_[index_]);
      case Kind::Signed:
      case Kind::Unsigned:
      case Kind::Double:
        return index_ + 2;
      default:
        return index_ + 1;
    }
  }
  // The closing word of a container.
  std::size_t End() const { return static_cast<std::uint32_t>(tape_[index_]) - 1; }

  // Left unset by the default constructor, so that lists of nodes cost nothing until they are filled.
  const std::uint64_t* tape_;
  const char* strings_;
  std::size_t index_;
};

struct JsonNode::Lookup {
  bool found = false;
  JsonNode value;
  explicit operator bool() const { return found; }
};

struct JsonNode::Member {
  std::string_view key;
  JsonNode value;
};

class JsonNode::Items {
 public:
  class iterator {
   public:
    explicit iterator(JsonNode node) : node_(node) {}
    JsonNode operator*() const { return node_; }
    iterator& operator++() {
      node_ = node_.Next();
      return *this;
    }
    bool operator!=(const iterator& other) const { return node_.index_ != other.node_.index_; }

   private:
    JsonNode node_;
  };
  explicit Items(JsonNode array) : array_(array) {}
  iterator begin() const { return iterator(JsonNode(array_.tape_, array_.strings_, array_.index_ + 1)); }
  iterator end() const { return iterator(JsonNode(array_.tape_, array_.strings_, array_.End())); }

 private:
  JsonNode array_;
};

class JsonNode::Members {
 public:
  class iterator {
   public:
    explicit iterator(JsonNode key) : key_(key) {}
    Member operator*() const { return {key_.String(), JsonNode(key_.tape_, key_.strings_, key_.index_ + 1)}; }
    iterator& operator++() {
      key_ = JsonNode(key_.tape_, key_.strings_, key_.index_ + 1).Next();
      return *this;
    }
    bool operator!=(const iterator& other) const { return key_.index_ != other.key_.index_; }

   private:
    JsonNode key_;
  };
  explicit Members(JsonNode object) : object_(object) {}
  iterator begin() const { return iterator(JsonNode(object_.tape_, object_.strings_, object_.index_ + 1)); }
  iterator end() const { return iterator(JsonNode(object_.tape_, object_.strings_, object_.End())); }

 private:
  JsonNode object_;
};

inline JsonNode::Items JsonNode::items() const { return Items(*this); }
inline JsonNode::Members JsonNode::members() const { return Members(*this); }

}  // namespace Engine
