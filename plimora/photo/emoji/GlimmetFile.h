// GlimmetFile: the file "glimmet.glimmet" that carries a custom emoji in memos: the record as one
// compact UTF-8 JSON object, keys in field order, and null for an absent record or an empty text.
// Stateless; any thread.
//
//   std::string text = Plimora::GlimmetFile::Write(record);
//   Engine::Result<Plimora::GlimmetData> back = Plimora::GlimmetFile::Read(text);
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Result.h"
#include "engine/json/Json.h"
#include "engine/json/JsonEmptyTexts.h"
#include "plimora/photo/GlimmetData.h"

namespace Plimora::GlimmetFile {

inline constexpr std::string_view kFileName = "glimmet.glimmet";

// The memo sends of the backend client write the same (NetworkManagerMemo.cpp).
inline std::string Write(const GlimmetData& data) { return Engine::ToJsonWithNullTexts(data); }

// Nulls read as empty texts and absent records.
inline Engine::Result<GlimmetData> Read(std::string_view text) { return Engine::Json::FromJson<GlimmetData>(text); }

}  // namespace Plimora::GlimmetFile
