// NiceManager: the client of the outside identity-verification page, with which a user under 14
// signs up under a verified guardian: a one-time token from the backend, the request keys derived
// from it, the encrypted page request and the encrypted result read into the guardian record that
// sign-up takes. No screen starts a verification yet and opening the page is left empty; the page's
// return comes back through OnWebviewReturn. One per process (ISingleton); main thread only.
//
//   NiceManager::Instance()->StartPhoneAuth([] { /* DeputyData() is set */ });
//   NiceManager::Instance()->OnWebviewReturn(address);   // "uniwebview://getdata?enc_data=..."
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Bytes.h"
#include "engine/json/JsonRecord.h"
#include "plimora/backend/OptionalText.h"
#include "plimora/core/ISingleton.h"

namespace Plimora {

class NiceManager : public ISingleton<NiceManager> {
 public:
  static constexpr std::string_view kReturnUrl = "uniwebview://getdata?";

  struct CryptoHeader {
    Network::OptionalText gW_RSLT_CD;
    Network::OptionalText gW_RSLT_MSG;
    Network::OptionalText cntY_CD;
  };
  struct CryptoBody {
    Network::OptionalText rsp_cd;
    Network::OptionalText result_cd;
    Network::OptionalText site_code;
    Network::OptionalText token_version_id;
    Network::OptionalText token_val;
    Network::OptionalText period;
  };
  struct CryptoData {
    CryptoHeader dataHeader;
    CryptoBody dataBody;
  };
  struct GetAuthenticationTokenResult {
    CryptoData authToken_data;
    Network::OptionalText req_dtim;
    Network::OptionalText req_no;
  };
  // The page request; the page reads its fields in this order ("mobilceco" is its spelling).
  struct RequestData {
    std::string requestno;
    std::string returnurl;
    std::string sitecode;
    std::string authtype;
    std::string mobilceco;
    std::string methodtype;
    std::string popupyn;
    std::string receivedata;
  };
  // The verified guardian.
  struct ResponseData {
    std::string resultcode, requestno, enctime, sitecode, responseno, authtype, name, utf8_name, birthdate, gender,
        nationalinfo, mobile_co, mobile_no, ci, di, businessno, receivedata;
  };
  // Key and IV of the request cipher (16 characters each) and the integrity key (32).
  struct SymmetricKey {
    std::string key;
    std::string iv;
    std::string hmacKey;
  };

  NiceManager() = default;
  NiceManager(const NiceManager& other) = default;

  // Drops the held record and asks the backend for a token; without one the verification ends quietly.
  void StartPhoneAuth(std::function<void()> onSuccessAuth);
  // Reads a result of the pending request (Base64 cipher text); std::invalid_argument for a missing
  // argument, std::runtime_error for a result that does not decrypt or read. False, with nothing
  // kept, for a result of another request.
  bool DecryptEncData(const std::string& symmetricKey, const std::string& symmetricIv, const std::string& data);
  // The page's return address with its "enc_data"; false for any other address.
  bool OnWebviewReturn(std::string_view url);

  const std::optional<ResponseData>& DeputyData() const { return _responseData; }
  void ClearDeputyData() { _responseData.reset(); }

  static SymmetricKey GenerateSymmetricKey(const GetAuthenticationTokenResult& token);
  // Fills and encrypts the request, and remembers its number and keys for the result.
  std::string RequestValidation(const GetAuthenticationTokenResult& token, const SymmetricKey& keys);
  static std::string GenerateChipBase64Data(std::string_view plainText, std::string_view key, std::string_view iv);
  static Engine::Bytes EncryptStringToBytes_Aes(std::string_view plainText, Engine::ByteSpan key, Engine::ByteSpan iv);
  static std::string DecryptStringFromBytes_Aes(Engine::ByteSpan cipherText, Engine::ByteSpan key,
                                                Engine::ByteSpan iv);
  static Engine::Bytes GenerateHmacSha256(Engine::ByteSpan key, Engine::ByteSpan data);
  // Opening the page is not built yet.
  void SendWebview(const std::string& url, const std::string& key, const std::string& iv);

 private:
  std::optional<ResponseData> _responseData;
  std::function<void()> _onSuccessAuthAction;
  std::optional<std::string> _sentRequestNo;
  std::optional<SymmetricKey> _pendingKeys;
};
PLIMORA_JSON_RECORD(NiceManager::CryptoHeader, gW_RSLT_CD, gW_RSLT_MSG, cntY_CD)
PLIMORA_JSON_RECORD(NiceManager::CryptoBody, rsp_cd, result_cd, site_code, token_version_id, token_val, period)
PLIMORA_JSON_RECORD(NiceManager::CryptoData, dataHeader, dataBody)
PLIMORA_JSON_RECORD(NiceManager::GetAuthenticationTokenResult, authToken_data, req_dtim, req_no)
PLIMORA_JSON_RECORD(NiceManager::RequestData, requestno, returnurl, sitecode, authtype, mobilceco, methodtype, popupyn,
                    receivedata)
PLIMORA_JSON_RECORD(NiceManager::ResponseData, resultcode, requestno, enctime, sitecode, responseno, authtype, name,
                    utf8_name, birthdate, gender, nationalinfo, mobile_co, mobile_no, ci, di, businessno, receivedata)

}  // namespace Plimora
