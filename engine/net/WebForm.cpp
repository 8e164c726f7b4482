/*
 * Collects the parts of a form and turns them into a request body, either an escaped name=value
 * string or multipart bytes. Adding a part only appends to one ordered list, and both encoders
 * read that list without changing it. For multipart, a boundary is made first, after the last part
 * was added, because it is checked against the values and data present at that moment. The same
 * boundary then goes to the encoder and into the Content-Type header.
 */
#include "engine/net/WebForm.h"

#include <algorithm>
#include <array>
#include <random>

#include "engine/net/UrlEncoding.h"

namespace Engine {
namespace {

bool IsPng(const Bytes& data) {
  static constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // Needs more bytes than the signature itself: 8 matching bytes give false, 9 give true. The size
  // test comes first, so std::equal never reads past a short buffer.
  return data.size() > kSignature.size() && std::equal(kSignature.begin(), kSignature.end(), data.begin());
}

// Quotes, CR and LF would end the quoted name early and let a field name write headers of its own.
std::string QuotedName(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '"') {
      out += "%22";
    } else if (c == '\r') {
      out += "%0D";
    } else if (c == '\n') {
      out += "%0A";
    } else {
      // A percent sign passes through unchanged, so a name that already holds %22 comes out the
      // same as one with a quote.
      out += c;
    }
  }
  return out;
}

void Append(Bytes& out, std::string_view text) { out.insert(out.end(), text.begin(), text.end()); }

bool Contains(std::string_view haystack, std::string_view needle) { return haystack.find(needle) != haystack.npos; }

}  // namespace

void WebForm::AddField(std::string name, std::string value) {
  Part part;
  part.name = std::move(name);
  part.value = std::move(value);
  parts_.push_back(std::move(part));
}

void WebForm::AddBinaryData(std::string name, Bytes data, std::string fileName, std::string contentType) {
  // Looked up before data is moved into the part. For the same reason name is moved only after the
  // default file name was built from it.
  const bool png = IsPng(data);
  Part part;
  part.fileName = fileName.empty() ? name + (png ? ".png" : ".dat") : std::move(fileName);
  part.contentType = contentType.empty() ? (png ? "image/png" : "application/octet-stream") : std::move(contentType);
  part.name = std::move(name);
  part.data = std::move(data);
  part.isFile = true;
  parts_.push_back(std::move(part));
}

bool WebForm::HasFiles() const {
  return std::any_of(parts_.begin(), parts_.end(), [](const Part& p) { return p.isFile; });
}

std::string WebForm::UrlEncoded() const {
  std::string out;
  for (const Part& p : parts_) {
    if (p.isFile) continue;
    // Each field writes at least "=", so out is non-empty after the first one even if its name and
    // value are empty: two empty fields give "=&=".
    if (!out.empty()) out += '&';
    out += UrlEncoding::EscapeFormValue(p.name);
    out += '=';
    out += UrlEncoding::EscapeFormValue(p.value);
  }
  return out;
}

Bytes WebForm::Multipart(std::string_view boundary) const {
  Bytes out;
  for (const Part& p : parts_) {
    Append(out, "--");
    Append(out, boundary);
    Append(out, "\r\nContent-Disposition: form-data; name=\"");
    Append(out, QuotedName(p.name));
    if (p.isFile) {
      Append(out, "\"; filename=\"");
      Append(out, QuotedName(p.fileName));
      Append(out, "\"\r\nContent-Type: ");
      // The type stands outside quotes, but the escaping still keeps a CR or LF in it from
      // starting another header line.
      Append(out, QuotedName(p.contentType));
      Append(out, "\r\n\r\n");
      out.insert(out.end(), p.data.begin(), p.data.end());
    } else {
      Append(out, "\"\r\nContent-Type: text/plain; charset=utf-8\r\n\r\n");
      Append(out, p.value);
    }
    // This line break belongs to the delimiter that follows, not to the part's content. With no
    // parts at all the body is just the closing boundary line.
    Append(out, "\r\n");
  }
  Append(out, "--");
  Append(out, boundary);
  Append(out, "--\r\n");
  return out;
}

std::string WebForm::MakeBoundary() const {
  static constexpr char kChars[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::random_device seed;
  std::mt19937_64 random(seed());
  // sizeof counts the terminating NUL, so it is 63 here and the highest index drawn is 61, the
  // final 'Z'.
  std::uniform_int_distribution<int> pick(0, sizeof(kChars) - 2);
  while (true) {
    std::string boundary = "----PlimoraFormBoundary";
    for (int i = 0; i < 24; ++i) boundary += kChars[pick(random)];
    bool clash = std::any_of(parts_.begin(), parts_.end(), [&](const Part& p) {
      return Contains(p.value, boundary) || Contains(AsText(p.data), boundary);
    });
    if (!clash) return boundary;
  }
}

}  // namespace Engine
