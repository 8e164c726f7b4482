/*
 * Keeps named credentials in a SQLite table, each value encrypted with AES-CBC and authenticated
 * with HMAC-SHA-256. Opening gets the key file first, then the database, then the prepared
 * statements that the other methods share. Set seals a value and stores it; Get fetches the row,
 * checks its MAC and only then decrypts it. The first half of the key encrypts and the second half
 * authenticates. When a malformed key file has to be replaced, the stored rows are deleted, since
 * the new key could not open them.
 */
#include "engine/store/SecureStore.h"

#include <cstdint>
#include <system_error>

#include "engine/crypto/Aes.h"
#include "engine/crypto/Hash.h"
#include "engine/crypto/SecureRandom.h"
#include "engine/store/DamagedFile.h"
#include "engine/store/SecretKeyFile.h"

namespace Engine {
namespace {

constexpr std::size_t kKeyHalf = 32;
constexpr std::size_t kMacSize = 32;
constexpr std::uint8_t kFormat = 1;
// A sealed value is the format byte, the IV, the ciphertext and the MAC, in that order. With AES's
// 16-byte block the header is 17 bytes.
constexpr std::size_t kHeader = 1 + Aes::kBlockSize;  // format byte, IV

constexpr const char* kSecureSchema =
    "CREATE TABLE IF NOT EXISTS secrets(name TEXT PRIMARY KEY NOT NULL, sealed BLOB NOT NULL) WITHOUT ROWID";

// Writing through a volatile pointer keeps the compiler from dropping the stores to a buffer that
// is about to be freed.
void Wipe(Bytes& bytes) {
  volatile std::uint8_t* p = bytes.data();
  for (std::size_t i = 0; i < bytes.size(); ++i) p[i] = 0;
}

// The name goes under the MAC too, so a sealed value copied to another name fails its check.
Bytes Mac(ByteSpan macKey, std::string_view name, ByteSpan body) {
  Bytes input;
  input.reserve(4 + name.size() + body.size());
  // The name's length goes in front as four bytes, high byte first, so name "ab" with body "c" and
  // name "a" with body "bc" give different input. A 5-byte name starts with 0, 0, 0, 5.
  const auto n = static_cast<std::uint32_t>(name.size());
  for (int shift = 24; shift >= 0; shift -= 8) input.push_back(static_cast<std::uint8_t>(n >> shift));
  input.insert(input.end(), name.begin(), name.end());
  input.insert(input.end(), body.begin(), body.end());
  return Hash::HmacSha256(macKey, input);
}

bool SameBytes(ByteSpan a, ByteSpan b) {
  if (a.size() != b.size()) return false;
  std::uint8_t diff = 0;
  // Gathers the differences instead of stopping at the first, so the time taken does not tell how
  // many leading bytes matched.
  for (std::size_t i = 0; i < a.size(); ++i) diff |= a[i] ^ b[i];
  return diff == 0;
}

}  // namespace

Result<std::unique_ptr<SecureStore>> SecureStore::Open(const std::filesystem::path& folder, StoreLog log) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return Status(StatusCode::IoError, "cannot create " + folder.string() + ": " + ec.message());
  const std::filesystem::path keyFile = folder / kKeyFileName;
  Result<Bytes> key = SecretKeyFile::LoadOrCreate(keyFile, 2 * kKeyHalf, log);
  // Only a malformed key file is replaced. After an I/O error the key on disk may still be good,
  // so Open fails and leaves both the file and the rows alone.
  const bool keyReplaced = !key && key.status().code() == StatusCode::Malformed;
  if (keyReplaced) {
    Result<std::filesystem::path> moved = DamagedFile::MoveAside(keyFile);
    if (!moved) return moved.status();
    WriteStoreLog(log, StoreLogLevel::Error,
                  key.status().message() + "; moved to " + moved->string() + ", stored credentials dropped");
    // The old file has been moved away, so this call finds none and makes a new key.
    key = SecretKeyFile::LoadOrCreate(keyFile, 2 * kKeyHalf, log);
  }
  if (!key) return key.status();
  Result<std::unique_ptr<SqliteDb>> db = SqliteDb::Open(folder / kFileName, log);
  if (!db) return db.status();
  std::unique_ptr<SecureStore> store(new SecureStore(std::move(*db), std::move(*key), std::move(log)));
  if (Status s = store->Prepare(); !s.ok()) return s;
  // Has to come after Prepare, because DeleteAll runs a statement prepared there.
  if (keyReplaced) {
    if (Status s = store->DeleteAll(); !s.ok()) return s;
  }
  return store;
}

SecureStore::SecureStore(std::unique_ptr<SqliteDb> db, Bytes key, StoreLog log)
    : db_(std::move(db)), key_(std::move(key)), log_(std::move(log)) {}

SecureStore::~SecureStore() { Wipe(key_); }

Status SecureStore::Prepare() {
  // The table must exist before the statements below are prepared, as SQLite resolves table names
  // at that point.
  if (Status s = db_->Exec(kSecureSchema); !s.ok()) return s;
  put_ = SqliteStatement(db_->Handle(), "INSERT OR REPLACE INTO secrets(name, sealed) VALUES(?1, ?2)");
  get_ = SqliteStatement(db_->Handle(), "SELECT sealed FROM secrets WHERE name = ?1");
  erase_ = SqliteStatement(db_->Handle(), "DELETE FROM secrets WHERE name = ?1");
  eraseAll_ = SqliteStatement(db_->Handle(), "DELETE FROM secrets");
  if (!put_.Valid() || !get_.Valid() || !erase_.Valid() || !eraseAll_.Valid()) {
    return db_->Failure("cannot prepare statements");
  }
  return Status();
}

// `key` is the credential's name; the cryptographic key is the member `key_`.
Result<Bytes> SecureStore::Seal(std::string_view key, std::string_view value) const {
  const ByteSpan aesKey = ByteSpan(key_).first(kKeyHalf);
  const ByteSpan macKey = ByteSpan(key_).last(kKeyHalf);
  Bytes sealed{kFormat};
  // A fresh IV for each call makes equal values seal to different bytes.
  Bytes iv = SecureRandom::Generate(Aes::kBlockSize);
  Result<Bytes> cipher = Aes::EncryptCbc(aesKey, iv, AsBytes(value));
  if (!cipher) return cipher.status();
  sealed.insert(sealed.end(), iv.begin(), iv.end());
  sealed.insert(sealed.end(), cipher->begin(), cipher->end());
  // The tag covers the format byte, IV and ciphertext, so it is computed before being appended to
  // the same buffer.
  const Bytes tag = Mac(macKey, key, sealed);
  sealed.insert(sealed.end(), tag.begin(), tag.end());
  return sealed;
}

Result<std::string> SecureStore::Unseal(std::string_view key, ByteSpan sealed) const {
  // The least accepted size is 17 + 16 + 32 = 65 bytes. This check also keeps the subtraction and
  // the spans below within the buffer.
  if (sealed.size() < kHeader + Aes::kBlockSize + kMacSize || sealed[0] != kFormat) {
    return Status(StatusCode::Malformed, "sealed value has the wrong shape");
  }
  const ByteSpan body = sealed.first(sealed.size() - kMacSize);
  // The MAC is checked before decrypting, so altered bytes, or a value sealed under another name,
  // do not reach the cipher.
  if (!SameBytes(Mac(ByteSpan(key_).last(kKeyHalf), key, body), sealed.last(kMacSize))) {
    return Status(StatusCode::CryptoFailure, "sealed value fails its MAC");
  }
  Result<Bytes> plain =
      Aes::DecryptCbc(ByteSpan(key_).first(kKeyHalf), body.subspan(1, Aes::kBlockSize), body.subspan(kHeader));
  if (!plain) return plain.status();
  std::string text(AsText(*plain));
  // Clears the intermediate buffer; the returned string is a separate copy that belongs to the
  // caller.
  Wipe(*plain);
  return text;
}

// For statements that return no rows. Done is the one success; any other step is logged and
// returned with the credential's name, not its value.
Status SecureStore::Run(SqliteStatement& statement, std::string_view what, std::string_view key) {
  if (statement.Next() == SqliteStatement::Step::Done) return Status();
  Status s = db_->Failure(std::string("cannot ") + std::string(what) + " credential \"" + std::string(key) + "\"");
  WriteStoreLog(log_, StoreLogLevel::Error, s.ToString());
  return s;
}

Status SecureStore::Set(std::string_view key, std::string_view value) {
  Result<Bytes> sealed = Seal(key, value);
  if (!sealed) return sealed.status();
  put_.BindText(1, key);
  // `sealed` lives until Run has returned, so the view bound here stays valid while the statement
  // executes.
  put_.BindBlob(2, AsText(*sealed));
  return Run(put_, "store", key);
}

// Nullopt covers a missing name, a failed read and a value that cannot be unsealed; the last two
// are also logged, so the log is where a caller can tell them apart.
std::optional<std::string> SecureStore::Get(std::string_view key) {
  get_.BindText(1, key);
  const SqliteStatement::Step step = get_.Next();
  if (step == SqliteStatement::Step::Done) return std::nullopt;
  if (step == SqliteStatement::Step::Error) {
    WriteStoreLog(log_, StoreLogLevel::Error, db_->Failure("cannot read credential \"" + std::string(key) + "\"").ToString());
    return std::nullopt;
  }
  // The bytes are copied out before Reset, because SQLite's column data does not outlive it.
  const std::string sealed = get_.ColumnBytes(0);
  get_.Reset();
  Result<std::string> value = Unseal(key, AsBytes(sealed));
  if (!value) {
    WriteStoreLog(log_, StoreLogLevel::Error,
                  "credential \"" + std::string(key) + "\" in " + db_->File().string() +
                      " treated as absent: " + value.status().ToString());
    return std::nullopt;
  }
  return std::move(*value);
}

Status SecureStore::Delete(std::string_view key) {
  erase_.BindText(1, key);
  return Run(erase_, "delete", key);
}

// The "*" appears only in the failure message; this statement has no parameter to bind.
Status SecureStore::DeleteAll() { return Run(eraseAll_, "delete", "*"); }

}  // namespace Engine
