// TextAsset: a text or raw file shipped with the app or in a bundle (tables, JSON, any bytes). An
// asset held by std::shared_ptr. Main thread only.
//
//   auto table = Engine::Resources::Load<Engine::TextAsset>("Tables/Scenes");
//   if (table) Parse(table->text());
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Bytes.h"
#include "engine/core/Object.h"

namespace Engine {

class TextAsset : public Object {
 public:
  TextAsset(std::string name, Bytes bytes) : Object(std::move(name)), bytes_(std::move(bytes)) {}

  // The bytes as UTF-8 text (unchecked).
  std::string_view text() const { return AsText(bytes_); }
  const Bytes& bytes() const { return bytes_; }

 private:
  Bytes bytes_;
};

}  // namespace Engine
