/*
 * Keeps one list of the living text meshes: both constructors add the object and the destructor
 * erases it, so copies are listed too.
 */
#include "engine/render/TextMesh.h"

#include <algorithm>

namespace Engine {
namespace {

std::vector<TextMesh*>& Listed() {
  static std::vector<TextMesh*> list;
  return list;
}

}  // namespace

TextMesh::TextMesh() { Listed().push_back(this); }

// Fields are copied by hand, so a new member must be added here or copies get its default.
TextMesh::TextMesh(const TextMesh& other)
    : Component(other), text_(other.text_), fontSize_(other.fontSize_), color_(other.color_), anchor_(other.anchor_) {
  Listed().push_back(this);
}

TextMesh::~TextMesh() { std::erase(Listed(), this); }

const std::vector<TextMesh*>& TextMesh::All() { return Listed(); }

}  // namespace Engine
