#include "apps/devbackend/FieldCipher.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace Plimora::Dev {
namespace {

constexpr int kKeyDerivationRounds = 1000;

struct CipherCtxFree {
  void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
struct PkeyCtxFree {
  void operator()(EVP_PKEY_CTX* c) const { EVP_PKEY_CTX_free(c); }
};

void AppendUtf16(std::string& out, std::uint16_t unit) {
  out.push_back(char(unit & 0xFF));
  out.push_back(char(unit >> 8));
}

// Decodes the code point at s[i]; a bad sequence reads as U+FFFD of length 1, as the client's encoder does.
std::pair<std::uint32_t, std::size_t> NextCodePoint(std::string_view s, std::size_t i) {
  unsigned char c = s[i];
  std::size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
  if (len == 1) return {c, 1};
  if (len == 0 || i + len > s.size()) return {0xFFFD, 1};
  std::uint32_t cp = c & (0x7F >> len);
  for (std::size_t k = 1; k < len; ++k) {
    unsigned char b = s[i + k];
    if ((b >> 6) != 0x2) return {0xFFFD, 1};
    cp = (cp << 6) | (b & 0x3F);
  }
  static constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kSmallest[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {0xFFFD, 1};
  return {cp, len};
}

std::string Utf8ToUtf16Le(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size();) {
    auto [cp, len] = NextCodePoint(s, i);
    i += len;
    if (cp >= 0x10000) {
      cp -= 0x10000;
      AppendUtf16(out, std::uint16_t(0xD800 + (cp >> 10)));
      AppendUtf16(out, std::uint16_t(0xDC00 + (cp & 0x3FF)));
    } else {
      AppendUtf16(out, std::uint16_t(cp));
    }
  }
  return out;
}

void AppendUtf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out.push_back(char(cp));
  } else if (cp < 0x800) {
    out.push_back(char(0xC0 | (cp >> 6)));
    out.push_back(char(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(char(0xE0 | (cp >> 12)));
    out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(char(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(char(0xF0 | (cp >> 18)));
    out.push_back(char(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(char(0x80 | (cp & 0x3F)));
  }
}

std::optional<std::string> Utf16LeToUtf8(std::string_view s) {
  if (s.size() % 2 != 0) return std::nullopt;
  std::string out;
  auto unit = [&](std::size_t i) { return std::uint16_t(static_cast<unsigned char>(s[i]) | (static_cast<unsigned char>(s[i + 1]) << 8)); };
  for (std::size_t i = 0; i < s.size(); i += 2) {
    std::uint32_t u = unit(i);
    if (u >= 0xD800 && u <= 0xDBFF && i + 2 < s.size() && unit(i + 2) >= 0xDC00 && unit(i + 2) <= 0xDFFF) {
      u = 0x10000 + ((u - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
      i += 2;
    } else if (u >= 0xD800 && u <= 0xDFFF) {
      u = 0xFFFD;
    }
    AppendUtf8(out, u);
  }
  return out;
}

std::optional<std::string> RunAes(const unsigned char* key, const unsigned char* iv, std::string_view in, bool encrypt) {
  std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree> ctx(EVP_CIPHER_CTX_new());
  if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key, iv, encrypt ? 1 : 0) != 1) return std::nullopt;
  std::string out(in.size() + 16, '\0');
  int n = 0, tail = 0;
  auto* o = reinterpret_cast<unsigned char*>(out.data());
  if (EVP_CipherUpdate(ctx.get(), o, &n, reinterpret_cast<const unsigned char*>(in.data()), int(in.size())) != 1) return std::nullopt;
  if (EVP_CipherFinal_ex(ctx.get(), o + n, &tail) != 1) return std::nullopt;
  out.resize(std::size_t(n + tail));
  return out;
}

}  // namespace

std::string Base64Encode(std::string_view bytes) {
  std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()));
  out.resize(std::size_t(n));
  return out;
}

std::optional<std::string> Base64Decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::string out(text.size() / 4 * 3, '\0');
  int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()), reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
  if (n < 0) return std::nullopt;
  // The block decoder counts padding as zero bytes.
  std::size_t pad = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : !text.empty() && text.back() == '=' ? 1 : 0;
  out.resize(std::size_t(n) - pad);
  return out;
}

void FieldCipher::KeyFree::operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }

FieldCipher::FieldCipher(std::string_view keyText, std::string_view salt) {
  std::array<unsigned char, 48> derived{};
  PKCS5_PBKDF2_HMAC_SHA1(keyText.data(), int(keyText.size()), reinterpret_cast<const unsigned char*>(salt.data()), int(salt.size()),
                         kKeyDerivationRounds, int(derived.size()), derived.data());
  std::copy(derived.begin(), derived.begin() + 32, key_.begin());
  std::copy(derived.begin() + 32, derived.end(), iv_.begin());
}

FieldCipher::~FieldCipher() = default;

Status FieldCipher::LoadPrivateKey(std::string_view pem) {
  BIO* bio = BIO_new_mem_buf(pem.data(), int(pem.size()));
  EVP_PKEY* key = bio ? PEM_read_bio_PrivateKey(bio, nullptr, nullptr, nullptr) : nullptr;
  BIO_free(bio);
  if (!key) return Status::Error("not a PEM private key");
  privateKey_.reset(key);
  return Status::Ok();
}

std::string FieldCipher::AesEncrypt(std::string_view utf8) const {
  if (utf8.empty()) return {};
  auto cipher = RunAes(key_.data(), iv_.data(), Utf8ToUtf16Le(utf8), true);
  return cipher ? Base64Encode(*cipher) : std::string();
}

std::optional<std::string> FieldCipher::AesDecrypt(std::string_view base64) const {
  if (base64.empty()) return std::string();
  auto bytes = Base64Decode(base64);
  if (!bytes) return std::nullopt;
  auto plain = RunAes(key_.data(), iv_.data(), *bytes, false);
  if (!plain) return std::nullopt;
  return Utf16LeToUtf8(*plain);
}

std::optional<std::string> FieldCipher::RsaDecrypt(std::string_view base64) const {
  auto bytes = Base64Decode(base64);
  if (!bytes || !privateKey_) return std::nullopt;
  std::unique_ptr<EVP_PKEY_CTX, PkeyCtxFree> ctx(EVP_PKEY_CTX_new(privateKey_.get(), nullptr));
  if (!ctx || EVP_PKEY_decrypt_init(ctx.get()) != 1 || EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) != 1)
    return std::nullopt;
  auto* in = reinterpret_cast<const unsigned char*>(bytes->data());
  std::size_t size = 0;
  if (EVP_PKEY_decrypt(ctx.get(), nullptr, &size, in, bytes->size()) != 1) return std::nullopt;
  std::string out(size, '\0');
  if (EVP_PKEY_decrypt(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &size, in, bytes->size()) != 1) return std::nullopt;
  out.resize(size);
  return out;
}

}  // namespace Plimora::Dev
