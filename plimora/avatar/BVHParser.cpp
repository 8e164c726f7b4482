// One cursor over the text; the only copies are joint names. Values are built digit by digit in
// single precision, so a file reads to the same floats on every platform the motions come from.
#include "plimora/avatar/BVHParser.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Plimora {
namespace {

constexpr std::array<char, 256> BuildCharMap() {
  std::array<char, 256> map{};
  for (int c = 0; c < 256; ++c) map[c] = static_cast<char>(c);
  for (int c = 'a'; c <= 'z'; ++c) map[c] = static_cast<char>(c - 'a' + 'A');
  map['\t'] = map['\n'] = map['\r'] = ' ';
  return map;
}
constexpr std::array<char, 256> kCharMap = BuildCharMap();

// The fraction's scale after k digits, as repeated multiplication by 0.1 in floats gives it.
constexpr int kScaleDigits = 64;
constexpr std::array<float, kScaleDigits> BuildScales() {
  std::array<float, kScaleDigits> s{};
  float scale = 0.1f;
  for (int k = 0; k < kScaleDigits; ++k) {
    s[k] = scale;
    scale *= 0.1f;
  }
  return s;
}
constexpr std::array<float, kScaleDigits> kScales = BuildScales();

// While the integer part stays below this, v * 10 + digit is exact in a float, so an integer
// register gives the same value without the float chain's latency.
constexpr std::uint32_t kExactIntegerPart = (16777216u - 9u) / 10u;

inline bool IsDigit(char c) { return static_cast<unsigned char>(c - '0') < 10; }
inline char Fold(char c) { return kCharMap[static_cast<unsigned char>(c)]; }

}  // namespace

const std::array<char, 256>& BVHParser::charMap() { return kCharMap; }

class BVHParser::Reader {
 public:
  Reader(BVHParser& bp, std::string_view text) : bp_(bp), text_(text), cur_(text.data()), end_(cur_ + text.size()) {}

  Engine::Status Run(std::optional<float> time) {
    if (!Header(time) || !Frames()) return failure_;
    return {};
  }

 private:
  std::int32_t pos() const { return static_cast<std::int32_t>(cur_ - text_.data()); }

  bool peek(char& c) const {
    if (cur_ >= end_) {
      c = ' ';
      return false;
    }
    c = *cur_;
    return true;
  }
  bool expect(std::string_view word) {
    for (char want : word) {
      if (cur_ >= end_) return false;
      const char c = *cur_;
      if (c != want && Fold(c) != want) return false;
      ++cur_;
    }
    return true;
  }
  bool getString(std::string& text) {
    const char* start = cur_;
    while (cur_ < end_ && *cur_ != '\n' && *cur_ != '\r') ++cur_;
    const char* stop = cur_;
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; };
    while (start < stop && blank(*start)) ++start;
    while (stop > start && blank(stop[-1])) --stop;
    text.assign(start, stop);
    return !text.empty();
  }
  bool getInt(std::int32_t& v) {
    bool negative = false;
    if (cur_ < end_ && (*cur_ == '-' || *cur_ == '+')) negative = *cur_++ == '-';
    // 32-bit wrap-around, as the files' writers count.
    std::uint32_t value = 0;
    const char* digits = cur_;
    while (cur_ < end_ && IsDigit(*cur_)) value = value * 10u + static_cast<std::uint32_t>(*cur_++ - '0');
    if (cur_ == digits) {
      v = -1;
      return false;
    }
    v = static_cast<std::int32_t>(negative ? 0u - value : value);
    return true;
  }
  bool getFloat(float& v) {
    const char* p = cur_;
    bool negative = false;
    if (p < end_ && (*p == '-' || *p == '+')) negative = *p++ == '-';
    const char* digits = p;
    std::uint32_t whole = 0;
    while (p < end_ && IsDigit(*p) && whole <= kExactIntegerPart)
      whole = whole * 10u + static_cast<std::uint32_t>(*p++ - '0');
    float value = static_cast<float>(whole);
    while (p < end_ && IsDigit(*p)) value = value * 10.0f + static_cast<float>(*p++ - '0');
    bool any = p != digits;
    if (p < end_ && (*p == '.' || *p == ',')) {
      const char* fraction = ++p;
      // The scale reaches zero long before the table ends; later digits add +0, which changes nothing.
      for (int k = 0; p < end_ && IsDigit(*p); ++p, ++k)
        if (k < kScaleDigits) value = value + kScales[k] * static_cast<float>(*p - '0');
      any = any || p != fraction;
    }
    cur_ = p;
    if (!any) {
      v = std::numeric_limits<float>::quiet_NaN();
      return false;
    }
    v = negative ? -value : value;
    return true;
  }
  bool getChannel(int& channel) {
    channel = -1;
    if (end_ - cur_ < 2) return false;
    const char axis = Fold(*cur_);
    if (axis < 'X' || axis > 'Z') return false;
    ++cur_;
    const int id = axis - 'X';
    const char kind = Fold(*cur_);
    if (kind != 'P' && kind != 'R') return false;
    ++cur_;
    if (!expect(kind == 'P' ? "osition" : "otation")) return false;
    channel = kind == 'P' ? id : id + 3;
    return true;
  }
  void skip() {
    while (cur_ < end_ && (*cur_ == ' ' || *cur_ == '\t' || *cur_ == '\n' || *cur_ == '\r')) ++cur_;
  }
  void skipInLine() {
    while (cur_ < end_ && (*cur_ == ' ' || *cur_ == '\t')) ++cur_;
  }
  bool newline() {
    skipInLine();
    const char* start = cur_;
    while (cur_ < end_ && (*cur_ == '\n' || *cur_ == '\r')) ++cur_;
    return cur_ != start;
  }

  bool assure(std::string_view what, bool result) {
    if (result) return true;
    failure_ = Engine::Status(Engine::StatusCode::InvalidArgument,
                              "Failed to parse BVH data at position " + std::to_string(pos()) + ". Expected " +
                                  std::string(what) + " around here: " + Excerpt(),
                              Engine::SourcePosition{static_cast<std::size_t>(pos()), 0, 0});
    return false;
  }
  bool assureExpect(std::string_view word) { return assure(word, expect(word)); }
  bool keyword(std::string_view word) {
    skip();
    return assureExpect(word);
  }
  std::string Excerpt() const {
    const std::int64_t p = pos(), size = static_cast<std::int64_t>(text_.size());
    const std::int64_t from = std::max<std::int64_t>(0, p - 15), to = std::min(size, p + 15);
    const std::int64_t open = std::clamp<std::int64_t>(p - 1, from, to),
                       close = std::clamp<std::int64_t>(p + 1, open, to);
    auto part = [&](std::int64_t a, std::int64_t b) { return text_.substr(std::size_t(a), std::size_t(b - a)); };
    std::string out(part(from, open));
    out += ">>>";
    out += part(open, close);
    out += "<<<";
    out += part(close, to);
    return out;
  }
  bool Float(std::string_view what, float& v) {
    skip();
    return assure(what, getFloat(v));
  }

  bool Header(std::optional<float> time) {
    bp_.root = std::make_unique<BVHBone>();
    if (!keyword("HIERARCHY") || !Joint(*bp_.root, "ROOT") || !keyword("MOTION") || !keyword("FRAMES:")) return false;
    skip();
    if (!assure("frame number", getInt(bp_.frames))) return false;
    // Every value takes at least one character, so a count the rest cannot hold is refused before
    // anything is allocated for it.
    const std::int64_t values = std::int64_t(bp_.frames) * std::int64_t(bp_.channels.size());
    if (!assure("frame number", bp_.frames >= 0 && values <= end_ - cur_)) return false;
    if (!keyword("FRAME TIME:") || !Float("frame time", bp_.frameTime)) return false;
    if (time) bp_.frameTime = *time;
    return true;
  }

  bool Joint(BVHBone& bone, std::string_view kind) {
    bone.bp = &bp_;
    bp_.boneList.push_back(&bone);
    if (!keyword(kind)) return false;
    if (!assure("joint name", getString(bone.name))) return false;
    if (!keyword("{") || !keyword("OFFSET")) return false;
    if (!Float("offset X", bone.offsetX) || !Float("offset Y", bone.offsetY) || !Float("offset Z", bone.offsetZ))
      return false;
    if (!keyword("CHANNELS")) return false;
    skip();
    if (!assure("channel number", getInt(bone.channelNumber))) return false;
    if (!assure("valid channel number", bone.channelNumber >= 1 && bone.channelNumber <= 6)) return false;
    for (int i = 0; i < bone.channelNumber; ++i) {
      skip();
      int id = -1;
      if (!assure("channel ID", getChannel(id))) return false;
      bone.channelOrder[std::size_t(i)] = id;
      bone.channels[std::size_t(id)].enabled = true;
      bp_.channels.emplace_back();
    }
    return Children(bone);
  }

  bool Children(BVHBone& bone) {
    for (;;) {
      skip();
      char c;
      peek(c);
      if (c == 'E') {
        float ignored;
        if (!assureExpect("End Site") || !keyword("{") || !keyword("OFFSET")) return false;
        if (!Float("end site offset X", ignored) || !Float("end site offset Y", ignored) ||
            !Float("end site offset Z", ignored) || !keyword("}"))
          return false;
      } else if (c == 'J') {
        if (!Joint(*bone.children.emplace_back(std::make_unique<BVHBone>()), "JOINT")) return false;
      } else if (c == '}') {
        ++cur_;
        return true;
      } else {
        return assure("child joint", false);
      }
    }
  }

  bool Frames() {
    const std::size_t frames = std::size_t(bp_.frames);
    std::vector<float*> out;
    out.reserve(bp_.channels.size());
    std::size_t next = 0;
    for (BVHBone* bone : bp_.boneList) {
      for (int i = 0; i < bone->channelNumber; ++i) {
        std::vector<float>& values = bp_.channels[next++];
        values.resize(frames);
        out.push_back(values.data());
        bone->channels[std::size_t(bone->channelOrder[std::size_t(i)])].values = values;
      }
    }
    for (std::size_t f = 0; f < frames; ++f) {
      if (!assure("newline", newline())) return false;
      for (float* channel : out) {
        skipInLine();
        if (!assure("channel value", getFloat(channel[f]))) return false;
      }
    }
    return true;
  }

  BVHParser& bp_;
  std::string_view text_;
  const char* cur_;
  const char* end_;
  Engine::Status failure_;
};

Engine::Result<std::unique_ptr<BVHParser>> BVHParser::Parse(std::string_view bvhText, std::optional<float> time) {
  if (bvhText.size() > std::size_t(std::numeric_limits<std::int32_t>::max()))
    return Engine::Status(Engine::StatusCode::OutOfRange, "BVH text too long");
  std::unique_ptr<BVHParser> bp(new BVHParser());
  Engine::Status status = Reader(*bp, bvhText).Run(time);
  if (!status.ok()) return status;
  return bp;
}

}  // namespace Plimora
