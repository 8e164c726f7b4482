// AssetPath: the path rules of resources and bundle entries: keys compare without case, the last
// part names an object, and an extension may follow. Stateless; any thread.
#pragma once

#include <string>
#include <string_view>

namespace Engine {

class AssetPath {
 public:
  // The lookup key: ASCII letters lower-cased (other bytes as they are).
  static std::string Key(std::string_view path);
  // After the last '/': "Blueprints/UI/Toast.blueprint" gives "Toast.blueprint".
  static std::string_view LastPart(std::string_view path);
  // The path without an extension on its last part ("a/b.png" gives "a/b"; "a.b/c" stays).
  static std::string_view WithoutExtension(std::string_view path);
  // The last part without its extension.
  static std::string_view Stem(std::string_view path) { return WithoutExtension(LastPart(path)); }
};

}  // namespace Engine
