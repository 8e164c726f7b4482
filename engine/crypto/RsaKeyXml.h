// RsaKeyXml: the <RSAKeyValue> text form of an RSA key, each component the Base64 of its big-endian
// bytes, public (Modulus, Exponent) or private (also P, Q, DP, DQ, InverseQ, D). Stateless; any
// thread. RsaKey is the public face; this holds the text rules.
//
//   Engine::Result<Engine::RsaKeyParts> parts = Engine::RsaKeyXml::Parse(xml, Engine::RsaKeyXml::Form::Public);
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Bytes.h"
#include "engine/base/Result.h"

namespace Engine {

struct RsaKeyParts {
  Bytes modulus, exponent;
  Bytes p, q, dp, dq, inverseQ, d;  // empty in a public key
};

class RsaKeyXml {
 public:
  enum class Form { Public, Private };

  // Whitespace between elements, around the root and inside Base64 is allowed, as is a leading
  // "<?xml ...?>". An element the form needs that is missing or empty, an unknown or repeated element,
  // bad Base64 or stray text is Malformed (or MissingField) with the position in the text.
  static Result<RsaKeyParts> Parse(std::string_view xml, Form form);
  // Components written as given; the caller pads them to the lengths its peers expect.
  static std::string Write(const RsaKeyParts& parts, Form form);
};

}  // namespace Engine
