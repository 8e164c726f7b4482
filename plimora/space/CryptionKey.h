// CryptionKey: a one-field record holding a key text; nothing creates or reads one beyond its
// constructor. A plain record; any thread.
#pragma once

#include <string>

namespace ZARARezaz {

struct CryptionKey {
  std::string key;

  CryptionKey() = default;
  explicit CryptionKey(std::string key) : key(std::move(key)) {}
};

}  // namespace ZARARezaz
