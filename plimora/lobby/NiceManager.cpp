/*
 * Takes a verification from token to guardian record. The token answer yields the keys,
 * RequestValidation builds the encrypted address and remembers the request number and keys, and
 * OnWebviewReturn later uses those keys to have DecryptEncData read the answer. The remembered
 * pair marks a request as pending: it is set once the address is built and cleared once a matching
 * result is stored. Failures in encryption, decryption or parsing travel as exceptions, while a
 * foreign address or request number gives false.
 */
#include "plimora/lobby/NiceManager.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/crypto/Aes.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Hash.h"
#include "engine/json/Json.h"
#include "engine/net/UrlEncoding.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/core/AppSettings.h"

namespace Plimora {
namespace {

// Absent or all-blank text gives an empty string. For " 20 \n" the first kept index is 1 and the
// last is 2, so the length is 2 - 1 + 1 = 2.
std::string Trimmed(const Network::OptionalText& text) {
  const std::string& value = text ? *text : std::string();
  const std::size_t first = value.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return value.substr(first, value.find_last_not_of(" \t\r\n") - first + 1);
}

// Gives the unescaped value of the first pair with that name, and none when no pair has it; a name
// without "=" gives an empty value. Only the first "=" splits, so "enc_data=QQ==" keeps its
// padding and yields "QQ==".
std::optional<std::string> QueryValue(std::string_view query, std::string_view name) {
  while (!query.empty()) {
    const std::size_t end = query.find('&');
    const std::string_view pair = query.substr(0, end);
    const std::size_t eq = pair.find('=');
    if (pair.substr(0, eq) == name) return Engine::UrlEncoding::UnescapeFormValue(eq == std::string_view::npos ? "" : pair.substr(eq + 1));
    if (end == std::string_view::npos) break;
    query.remove_prefix(end + 1);
  }
  return std::nullopt;
}

void Require(bool present, const char* name) {
  if (!present) throw std::invalid_argument(std::string("argument missing: ") + name);
}

}  // namespace

void NiceManager::StartPhoneAuth(std::function<void()> onSuccessAuth) {
  _responseData.reset();
  _onSuccessAuthAction = std::move(onSuccessAuth);
  // The answer may arrive after the manager is gone, so the callback holds a reference it can test
  // and not a bare this.
  Engine::Ref<NiceManager> self(this);
  Network::NetworkManager::Instance()->GetAuthenticationToken(
      [self](const GetAuthenticationTokenResult& token) {
        if (!self) return;
        const SymmetricKey keys = GenerateSymmetricKey(token);
        // RequestValidation is an argument here, so it has recorded the number and keys before
        // SendWebview is entered.
        self->SendWebview(self->RequestValidation(token, keys), keys.key, keys.iv);
      },
      {});
}

NiceManager::SymmetricKey NiceManager::GenerateSymmetricKey(const GetAuthenticationTokenResult& token) {
  const std::string joined =
      Trimmed(token.req_dtim) + Trimmed(token.req_no) + Trimmed(token.authToken_data.dataBody.token_val);
  // A SHA-256 digest is 32 bytes, which Base64 turns into 44 characters. The key is characters 0
  // to 15, the IV 28 to 43 and the integrity key 0 to 31, so the three pieces overlap. The order
  // of the joined parts matters, since another order gives other keys.
  const std::string digest = Engine::Base64::Encode(Engine::Hash::Sha256(Engine::AsBytes(joined)));
  return {digest.substr(0, 16), digest.substr(digest.size() - 16), digest.substr(0, 32)};
}

std::string NiceManager::RequestValidation(const GetAuthenticationTokenResult& token, const SymmetricKey& keys) {
  RequestData request;
  request.requestno = token.req_no.value_or("");
  // The same constant that OnWebviewReturn matches, so the two have to change together.
  request.returnurl = std::string(kReturnUrl);
  request.sitecode = token.authToken_data.dataBody.site_code.value_or("");
  request.methodtype = "get";
  request.popupyn = "N";
  const std::string encData = GenerateChipBase64Data(Engine::Json::ToJson(request), keys.key, keys.iv);
  // The integrity value is taken over the Base64 text that is sent, not over the raw cipher bytes.
  const std::string integrity =
      Engine::Base64::Encode(GenerateHmacSha256(Engine::AsBytes(keys.hmacKey), Engine::AsBytes(encData)));
  using Engine::UrlEncoding::EscapeQueryValue;
  const std::string page = AppSettings::Current().identityPageUrl + "/CheckPlusSafeModel/service.cb";
  // Base64 can contain "+", "/" and "=", which would be misread in a query unless escaped.
  const std::string url = page + "?m=checkplusSerivce&token_version_id=" +
                          EscapeQueryValue(token.authToken_data.dataBody.token_version_id.value_or("")) +
                          "&enc_data=" + EscapeQueryValue(encData) + "&integrity_value=" + EscapeQueryValue(integrity);
  // The query carries the cipher texts, which stay out of the logs.
  Engine::Debug::Trace("reqUrl : " + page);
  // Recorded after the encryption, so a throw above leaves the earlier pending request as it was.
  _sentRequestNo = request.requestno;
  _pendingKeys = keys;
  return url;
}

std::string NiceManager::GenerateChipBase64Data(std::string_view plainText, std::string_view key, std::string_view iv) {
  return Engine::Base64::Encode(EncryptStringToBytes_Aes(plainText, Engine::AsBytes(key), Engine::AsBytes(iv)));
}

Engine::Bytes NiceManager::EncryptStringToBytes_Aes(std::string_view plainText, Engine::ByteSpan key,
                                                    Engine::ByteSpan iv) {
  Require(!plainText.empty(), "plainText");
  Require(!key.empty(), "key");
  Require(!iv.empty(), "iv");
  Engine::Result<Engine::Bytes> sealed = Engine::Aes::EncryptCbc(key, iv, Engine::AsBytes(plainText));
  // Turns the cipher's error status into an exception, so a caller never goes on with an empty
  // result.
  if (!sealed) throw std::runtime_error(sealed.status().ToString());
  return std::move(*sealed);
}

std::string NiceManager::DecryptStringFromBytes_Aes(Engine::ByteSpan cipherText, Engine::ByteSpan key,
                                                    Engine::ByteSpan iv) {
  Require(!cipherText.empty(), "cipherText");
  Require(!key.empty(), "Key");
  Require(!iv.empty(), "IV");
  Engine::Result<Engine::Bytes> plain = Engine::Aes::DecryptCbc(key, iv, cipherText);
  if (!plain) throw std::runtime_error(plain.status().ToString());
  return std::string(Engine::AsText(*plain));
}

// Gives the 32 raw bytes; RequestValidation encodes them.
Engine::Bytes NiceManager::GenerateHmacSha256(Engine::ByteSpan key, Engine::ByteSpan data) {
  return Engine::Hash::HmacSha256(key, data);
}

bool NiceManager::DecryptEncData(const std::string& symmetricKey, const std::string& symmetricIv,
                                 const std::string& data) {
  Engine::Result<Engine::Bytes> cipher = Engine::Base64::Decode(data);
  if (!cipher) throw std::runtime_error("identity result: " + cipher.status().ToString());
  const std::string plain =
      DecryptStringFromBytes_Aes(*cipher, Engine::AsBytes(symmetricKey), Engine::AsBytes(symmetricIv));
  Engine::Result<ResponseData> result = Engine::Json::FromJson<ResponseData>(plain);
  if (!result) throw std::runtime_error("identity result: " + result.status().ToString());
  // Ties the result to the last request. The number is cleared on success, so the same result
  // handed in twice is dropped the second time. Up to here no member has changed, so a throw or a
  // mismatch leaves the request pending.
  if (!_sentRequestNo || result->requestno != *_sentRequestNo) {
    Engine::Debug::LogError("[NiceManager] a result of another request was dropped");
    return false;
  }
  // Replaces the name field as received with the decoded UTF-8 one.
  result->name = Engine::UrlEncoding::UnescapeFormValue(result->utf8_name);
  _responseData = std::move(*result);
  _sentRequestNo.reset();
  _pendingKeys.reset();
  // Runs last, so the callback already finds DeputyData() set and no request pending.
  if (_onSuccessAuthAction) _onSuccessAuthAction();
  return true;
}

bool NiceManager::OnWebviewReturn(std::string_view url) {
  // An address shorter than the prefix simply compares unequal, and past this test the substr
  // below is in range.
  if (url.substr(0, kReturnUrl.size()) != kReturnUrl || !_pendingKeys) return false;
  const std::optional<std::string> data = QueryValue(url.substr(kReturnUrl.size()), "enc_data");
  if (!data) return false;
  // A copy, because DecryptEncData takes the strings by reference and resets _pendingKeys before
  // it returns.
  const SymmetricKey keys = *_pendingKeys;
  return DecryptEncData(keys.key, keys.iv, *data);
}

void NiceManager::SendWebview(const std::string& /*url*/, const std::string& /*key*/, const std::string& /*iv*/) {}

}  // namespace Plimora
