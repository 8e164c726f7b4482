// FormFields: the small makers of form fields the awaitable client's operation files share: the
// path as text, a decimal number, an enumeration's code. Stateless; any thread.
//
//   using namespace FormFields;
//   QueryParameters fields{Number("pageNo", pageNo), CodeField("bhStoreSeqNo", type)};
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "plimora/backend/QueryField.h"

namespace Plimora::Network::FormFields {

inline std::string Path(std::string_view path) { return std::string(path); }

inline QueryField Number(std::string key, std::int32_t value) { return {std::move(key), std::to_string(value)}; }

// The enumeration's number in decimal.
template <class Enum>
QueryField CodeField(std::string key, Enum value) {
  return Number(std::move(key), static_cast<std::int32_t>(value));
}

}  // namespace Plimora::Network::FormFields
