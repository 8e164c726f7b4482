/*
 * Pure string helpers that fold case and cut paths; the functions returning views point into the
 * caller's text, which must outlive them.
 */
#include "engine/assets/AssetPath.h"

namespace Engine {

std::string AssetPath::Key(std::string_view path) {
  std::string key(path);
  for (char& c : key)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return key;
}

std::string_view AssetPath::LastPart(std::string_view path) {
  const auto slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string_view AssetPath::WithoutExtension(std::string_view path) {
  const std::string_view last = LastPart(path);
  const auto dot = last.rfind('.');
  // A leading dot begins a name, not an extension: ".png" stays whole.
  if (dot == std::string_view::npos || dot == 0) return path;
  return path.substr(0, path.size() - (last.size() - dot));
}

}  // namespace Engine
