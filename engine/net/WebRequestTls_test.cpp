/*
 * Tests https against a local server that presents a certificate made for the run. With default
 * settings the certificate must be refused; once the settings name a folder that trusts it, the
 * same server is accepted, but only under the host name the certificate carries. The fixture
 * writes the certificate and key to a temporary folder first, because the server loads them from
 * files when it is constructed.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>

#include "engine/net/NetSettings.h"
#include "engine/net/TestHttpServer.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestTesting.h"

namespace Engine {
namespace {

// The certificate is passed as both issuer and subject because it signs itself. The value uses
// OpenSSL's configuration syntax, for example "critical,CA:TRUE".
void AddExtension(X509* cert, int nid, const char* value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
  // The certificate takes a copy and, with -1, appends it, so the extension made here still has to
  // be freed.
  X509_add_ext(cert, ext, -1);
  X509_EXTENSION_free(ext);
}

// A self-signed certificate for 127.0.0.1 only, its key, and a CA folder that trusts it under the
// hashed name the TLS library looks for.
struct SelfSignedCertificate {
  explicit SelfSignedCertificate(const std::filesystem::path& folder) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    // The version field counts from zero, so 2 means X.509 version 3, the one that allows
    // extensions.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Valid from a minute ago until an hour from now, so a check in the very second of creation
    // already falls inside the period.
    X509_gmtime_adj(X509_getm_notBefore(cert), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer equals subject, which is what makes the certificate its own root.
    X509_set_issuer_name(cert, name);
    AddExtension(cert, NID_subject_alt_name, "IP:127.0.0.1");
    AddExtension(cert, NID_basic_constraints, "critical,CA:TRUE");
    // Signed last, because the signature covers the fields and extensions set above; a later
    // change would invalidate it.
    X509_sign(cert, key, EVP_sha256());

    certFile = folder / "server.crt";
    keyFile = folder / "server.key";
    caFolder = folder / "ca";
    std::filesystem::create_directories(caFolder);
    char hashed[16];
    // Eight hex digits, ".0" and the closing zero take 11 of the 16 bytes. A hash of 0x1a2b gives
    // "00001a2b.0".
    std::snprintf(hashed, sizeof hashed, "%08lx.0", X509_subject_name_hash(cert));
    // The same certificate goes to two places: the file the server presents and the hashed name in
    // the CA folder.
    for (const auto& path : {certFile, caFolder / hashed}) {
      FILE* out = std::fopen(path.c_str(), "w");
      PEM_write_X509(out, cert);
      std::fclose(out);
    }
    FILE* out = std::fopen(keyFile.c_str(), "w");
    PEM_write_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr);
    std::fclose(out);
    X509_free(cert);
    EVP_PKEY_free(key);
  }

  std::filesystem::path certFile, keyFile, caFolder;
};

class WebRequestTlsTest : public WebRequestTest {
 protected:
  void SetUp() override {
    WebRequestTest::SetUp();
    server.server().Get("/hello", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("secure hello", "text/plain");
    });
    // Checked first, because a certificate or key that could not be loaded leaves the server
    // invalid, and later failures would be harder to read.
    ASSERT_TRUE(server.server().is_valid());
    ASSERT_TRUE(server.Start());
  }
  std::string At(const char* host) const {
    return "https://" + std::string(host) + ":" + std::to_string(server.port()) + "/hello";
  }

  // The order of these members matters: the folder must exist before the certificate is written
  // into it, and the files before the server reads them. Destruction runs the other way round.
  TempFolder folder;
  SelfSignedCertificate certificate{folder.path()};
  TestHttpServer server{
      std::make_unique<httplib::SSLServer>(certificate.certFile.c_str(), certificate.keyFile.c_str())};
};

TEST_F(WebRequestTlsTest, AnUntrustedCertificateIsRefused) {
  auto request = WebRequest::Get(At("127.0.0.1"));
  const WebResponse& r = Run(request);
  EXPECT_EQ(r.result, WebRequestResult::ConnectionError);
  EXPECT_NE(r.error.find("Secure connection failed"), std::string::npos) << r.error;
}

TEST_F(WebRequestTlsTest, TheConfiguredCaFolderIsTrustedForTheCertificatesOwnHostOnly) {
  NetSettings settings;
  // Naming the folder is the only change from the test above, so the success below comes from it.
  settings.caFolder = certificate.caFolder;
  NetSettings::Set(settings);

  auto trusted = WebRequest::Get(At("127.0.0.1"));
  const WebResponse& ok = Run(trusted);
  EXPECT_EQ(ok.result, WebRequestResult::Success) << ok.error;
  EXPECT_EQ(ok.text(), "secure hello");

  // The certificate names 127.0.0.1, not localhost: the host check stays on as well.
  auto otherName = WebRequest::Get(At("localhost"));
  const WebResponse& refused = Run(otherName);
  EXPECT_EQ(refused.result, WebRequestResult::ConnectionError);
  EXPECT_NE(refused.error.find("Secure connection failed"), std::string::npos) << refused.error;
}

}  // namespace
}  // namespace Engine
