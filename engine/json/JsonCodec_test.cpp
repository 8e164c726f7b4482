/*
 * Holds the JSON codecs to their contract: small records get field lists, text is read into them
 * and written back, and the outcome is compared as values, as exact JSON or as a full failure
 * message. The records live in Plimora::Test and the tests in Engine, so the field lists stand
 * beside the types they describe. Later tests go through ExpectSameOnEveryWay, which reads one
 * text by three routes and wants one result. Defaults in the records are part of the expected
 * results, because a field missing from the text has to keep them.
 */
#include "engine/json/JsonCodec.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/json/JsonDocument.h"

namespace Plimora::Test {

// The values have a gap, so a written 7 can only come from the enumerator's number; School's
// position in the list would give 2.
enum class AccountType : int { Email = 1, Phone = 2, School = 7 };

// Two fields are enough to try an object in declared order, swapped, with a repeated key or with
// an unknown one, which the tests do through Everything::main.
struct Item {
  std::string name;
  int count = 0;
};
PLIMORA_JSON_RECORD(Item, name, count)

struct Everything {
  // Not empty, so that a field left alone can be told from one set by null: a missing text stays
  // "keep", a null one becomes "".
  std::string text = "keep";
  bool flag = false;
  std::int32_t small = 5;
  std::int64_t big = 0;
  float ratio = 1.5f;
  double precise = 0;
  AccountType type = AccountType::Email;
  std::vector<Item> items;
  // Ends up empty both when the key is missing and when it is null; another kind, such as false,
  // fails as a wrong string.
  std::optional<std::string> note;
  std::map<std::string, float> weights;
  Item main;
};
PLIMORA_JSON_RECORD(Everything, text, flag, small, big, ratio, precise, type, items, note, weights, main)

// Declared out of alphabetical order on purpose.
struct State {
  std::string id;
  int order = 0;
};
PLIMORA_JSON_RECORD(State, id, order)

struct Text : State {
  std::string zText;
  float fontSize = 14;
};
PLIMORA_JSON_RECORD_DERIVED(Text, State, zText, fontSize)

struct Envelope {
  int code = 0;
  std::string message;
};
PLIMORA_JSON_RECORD(Envelope, code, message)

template <class T>
struct Typed : Envelope {
  // The braces value-initialise the payload, so a plain bool or int starts as false or 0 when the
  // text carries no result.
  T result{};
};
// The macro follows a template header, so its expansion has to begin with a declaration that the
// header can apply to. Typed<T> contains no comma and therefore stays a single macro argument.
template <class T>
PLIMORA_JSON_RECORD_DERIVED(Typed<T>, Envelope, result)

struct Strict {
  int code = 0;
  bool isDefault = false;
};
// Written by hand, the list can do two things: mark code as Required, and give isDefault the key
// "default", a C++ keyword that no member could be called. The unnamed tag only picks the
// overload, and through its template argument, argument-dependent lookup also searches
// Plimora::Test.
constexpr auto JsonFields(Engine::JsonTag<Strict>) {
  return std::tuple{Engine::JsonField("code", &Strict::code, Engine::JsonPresence::Required),
                    Engine::JsonField("default", &Strict::isDefault)};
}

struct Empty {};
// With no fields named, the macro still has to give a usable record, one that is written as {}.
PLIMORA_JSON_RECORD(Empty)

struct SignIn {
  struct AuthInfo {
    std::string accessToken;
  };
  AuthInfo authInfo;
  int userSeqNo = 0;
};
// The nested record is listed at namespace scope under its qualified name, so SignIn itself needs
// no JSON declarations inside it.
PLIMORA_JSON_RECORD(SignIn::AuthInfo, accessToken)
PLIMORA_JSON_RECORD(SignIn, authInfo, userSeqNo)

// A value whose codec reads trees only, as codecs written before documents were read in place do.
struct TreeOnly {
  // Twice the number in the text, so a value read by this codec differs from one read as a plain
  // int: 4 in the text is 8 here.
  int doubled = 0;
};

// Places the tree-only value both directly in a record and inside a list, with an ordinary map
// after them that the other codecs read.
struct Holder {
  TreeOnly value;
  std::vector<TreeOnly> list;
  std::map<std::string, int> counts;
};
PLIMORA_JSON_RECORD(Holder, value, list, counts)

}  // namespace Plimora::Test

// An explicit specialization has to be declared in a namespace enclosing the template, so
// Plimora::Test is closed first. It also has to come before any use that would instantiate the
// codec for TreeOnly.
template <>
struct Engine::JsonCodec<Plimora::Test::TreeOnly> {
  // Passes its own path on to the int codec, so a failure names the place of the whole value, such
  // as $.list[1]. The output is changed only after the number has been read.
  static bool Read(const JsonValue& json, Plimora::Test::TreeOnly& out, const JsonPath& path) {
    int n = 0;
    if (!JsonCodec<int>::Read(json, n, path)) return false;
    out.doubled = 2 * n;
    return true;
  }
  // Undoes the doubling, so 8 is written as 4. An odd number would lose its remainder in the
  // integer division.
  static JsonValue Write(const Plimora::Test::TreeOnly& value) { return JsonValue(value.doubled / 2); }
};

namespace Engine {
namespace {

using namespace Plimora::Test;

// The second text is either the record written back or the failure's status; one member serves
// both because ExpectSameOnEveryWay compares outcomes as strings.
struct Case2 {
  const char* text;
  const char* expected;
};

TEST(JsonCodec, EveryKindRoundTrips) {
  Everything e;
  e.text = "안녕하세요 🙂 \"quoted\"\n";
  e.flag = true;
  // The lowest 32-bit value is built by subtraction, since 2147483648 does not fit an int and the
  // minus sign would be applied only afterwards.
  e.small = -2147483647 - 1;
  e.big = 9007199254740993;  // not exact as a double
  e.ratio = 0.1f;
  e.precise = 0.1;
  e.type = AccountType::School;
  e.items = {{"a", 1}, {"b", -2}};
  e.note = "memo";
  e.weights = {{"x", 0.25f}, {"가", 2}};
  e.main = {"main", 3};

  std::string text = Json::ToJson(e);
  Result<Everything> back = Json::FromJson<Everything>(text);
  ASSERT_TRUE(back) << back.status().ToString();
  // Writing the record a second time also covers the fields with no check of their own below:
  // flag, small, precise, note and main.
  EXPECT_EQ(Json::ToJson(*back), text);
  EXPECT_EQ(back->text, e.text);
  // A read that went through a double would give 9007199254740992, one less.
  EXPECT_EQ(back->big, e.big);
  EXPECT_EQ(back->ratio, 0.1f);
  EXPECT_EQ(back->type, AccountType::School);
  EXPECT_EQ(back->items[1].count, -2);
  EXPECT_EQ(back->weights.at("가"), 2.0f);
  EXPECT_NE(text.find(R"("type":7)"), std::string::npos) << "enums travel as their number";
  EXPECT_NE(text.find("안녕하세요"), std::string::npos) << "UTF-8 is written as it is";
}

TEST(JsonCodec, WritesFieldsInDeclaredOrderBaseFirst) {
  Text t;
  t.id = "t1";
  t.order = 2;
  t.zText = "hi";
  // An alphabetical writer would put fontSize before zText. The whole float is written as 14.0, so
  // it stays a number in the text and does not turn into an integer.
  EXPECT_EQ(Json::ToJson(t), R"({"id":"t1","order":2,"zText":"hi","fontSize":14.0})");
  Typed<std::vector<int>> typed;
  typed.code = 200;
  typed.message = "ok";
  typed.result = {1, 2};
  EXPECT_EQ(Json::ToJson(typed), R"({"code":200,"message":"ok","result":[1,2]})");
  EXPECT_EQ(Json::ToJson(Empty{}), "{}");
  // The key comes from the field list and not from the member's name: isDefault travels as
  // "default".
  EXPECT_EQ(Json::ToJson(Strict{3, true}), R"({"code":3,"default":true})");
  EXPECT_EQ(Json::ToJson(SignIn{{"tok"}, 7}), R"({"authInfo":{"accessToken":"tok"},"userSeqNo":7})");
}

TEST(JsonCodec, ReadsByNameInAnyOrderIgnoringUnknownsAndKeepingDefaults) {
  // The unknown member comes first and holds nested containers, so the reader has to step over all
  // of it to find zText and id behind it.
  Result<Text> t = Json::FromJson<Text>(R"({"unknown":{"deep":[1]},"zText":"z","id":"x"})");
  ASSERT_TRUE(t) << t.status().ToString();
  EXPECT_EQ(t->id, "x");
  EXPECT_EQ(t->zText, "z");
  EXPECT_EQ(t->order, 0);
  EXPECT_EQ(t->fontSize, 14.0f) << "a missing field keeps the record's own default";

  Result<Everything> e = Json::FromJson<Everything>(R"({"flag":true})");
  ASSERT_TRUE(e);
  EXPECT_EQ(e->text, "keep");
  EXPECT_EQ(e->small, 5);
  EXPECT_FALSE(e->note);
}

TEST(JsonCodec, KeysInOtherLetterCaseMatchOnlyWhenAskedAndNeverBeatAnExactOne) {
  struct Case {
    const char* json;
    JsonKeys keys;
    const char* id;
    const char* zText;
  };
  // In the first row neither key matches exactly, so both fields keep their empty defaults. In the
  // last, iQ shares its length and first letter with id and comes after iD; taking it for id would
  // leave "x" there instead of "a".
  const Case cases[] = {
      {R"({"ID":"a","ZTEXT":"b"})", JsonKeys::Exact, "", ""},
      {R"({"ID":"a","ZTEXT":"b"})", JsonKeys::IgnoreCase, "a", "b"},
      {R"({"Id":"wrong","id":"right","zText":"z"})", JsonKeys::IgnoreCase, "right", "z"},
      {R"({"iD":"a","ztext":"b","iQ":"x"})", JsonKeys::IgnoreCase, "a", "b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    Result<Text> t = Json::FromJson<Text>(c.json, c.keys);
    ASSERT_TRUE(t) << t.status().ToString();
    EXPECT_EQ(t->id, c.id);
    EXPECT_EQ(t->zText, c.zText);
  }
  // The mode has to travel down with the read: MAIN and Items are keys of the outer record, Count
  // belongs to a record inside it and NAME to one inside a list.
  Result<Everything> nested = Json::FromJson<Everything>(R"({"MAIN":{"Count":3},"Items":[{"NAME":"n"}]})",
                                                         JsonKeys::IgnoreCase);
  ASSERT_TRUE(nested) << nested.status().ToString();
  EXPECT_EQ(nested->main.count, 3);
  ASSERT_EQ(nested->items.size(), 1u);
  EXPECT_EQ(nested->items[0].name, "n");
  // Nested levels read the same way; the default stays exact.
  EXPECT_EQ(Json::FromJson<Everything>(R"({"MAIN":{"count":3}})")->main.count, 0);
}

// Among the numbers, the integer refuses null, while the double takes it as NaN.
TEST(JsonCodec, NullMeansEmptyForTextsListsAndRecordsButNotForNumbers) {
  Result<Everything> e =
      Json::FromJson<Everything>(R"({"text":null,"items":null,"note":null,"main":null,"weights":null,"precise":null})");
  ASSERT_TRUE(e) << e.status().ToString();
  EXPECT_EQ(e->text, "");
  EXPECT_TRUE(e->items.empty());
  EXPECT_FALSE(e->note);
  // NaN and not the default 0, so a null number can be told from a missing one.
  EXPECT_TRUE(std::isnan(e->precise));
  // These kinds have no value to stand for null, so the read fails instead of quietly keeping the
  // default. Each name is spliced into a text such as {"small":null}.
  for (const char* field : {"flag", "small", "type"}) {
    SCOPED_TRACE(field);
    Result<Everything> bad = Json::FromJson<Everything>(std::string(R"({")") + field + R"(":null})");
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.status().code(), StatusCode::WrongKind);
  }
}

TEST(JsonCodec, WrongKindsFailNamingTheFieldPath) {
  // Messages are compared whole, so the path and both kind names are fixed text. Integer and
  // number count as separate kinds: 1.5 is refused for small by its kind, while 1e19 is whole and
  // fails for big only because it is past 9223372036854775807.
  struct Case {
    const char* text;
    StatusCode code;
    const char* message;
  } cases[] = {
      {R"({"text":12})", StatusCode::WrongKind, "$.text: expected string, found integer"},
      {R"({"flag":"Y"})", StatusCode::WrongKind, "$.flag: expected boolean, found string"},
      {R"({"small":"5"})", StatusCode::WrongKind, "$.small: expected integer, found string"},
      {R"({"small":1.5})", StatusCode::WrongKind, "$.small: expected integer, found number"},
      {R"({"small":2147483648})", StatusCode::OutOfRange, "$.small: integer out of range for 32 bits"},
      {R"({"big":1e19})", StatusCode::OutOfRange, "$.big: integer out of range for 64 bits"},
      {R"({"ratio":1e39})", StatusCode::OutOfRange, "$.ratio: number out of range for a float"},
      {R"({"ratio":true})", StatusCode::WrongKind, "$.ratio: expected number, found boolean"},
      {R"({"items":{}})", StatusCode::WrongKind, "$.items: expected array, found object"},
      {R"({"items":[{"name":"a"},{"name":"b","count":"x"}]})", StatusCode::WrongKind,
       "$.items[1].count: expected integer, found string"},
      {R"({"weights":{"x":1,"y":[]}})", StatusCode::WrongKind, "$.weights.y: expected number, found array"},
      {R"({"main":[]})", StatusCode::WrongKind, "$.main: expected object, found array"},
      {R"({"note":false})", StatusCode::WrongKind, "$.note: expected string, found boolean"},
      {R"([])", StatusCode::WrongKind, "$: expected object, found array"},
      {R"(null)", StatusCode::WrongKind, "$: expected a value, found null"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Result<Everything> e = Json::FromJson<Everything>(c.text);
    ASSERT_FALSE(e);
    EXPECT_EQ(e.status().code(), c.code);
    EXPECT_EQ(e.status().message(), c.message);
  }
}

TEST(JsonCodec, RequiredFieldsMustBePresent) {
  // The other field is present and reads well, so the missing code is the one reason left to fail.
  Result<Strict> missing = Json::FromJson<Strict>(R"({"default":true})");
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.status().code(), StatusCode::MissingField);
  EXPECT_EQ(missing.status().message(), "$.code: required field is missing");
  Result<Strict> present = Json::FromJson<Strict>(R"({"code":10108})");
  ASSERT_TRUE(present);
  EXPECT_EQ(present->code, 10108);
  EXPECT_FALSE(present->isDefault);
}

TEST(JsonCodec, ReadsIntegersWrittenAsWholeFloatsAndChecksRanges) {
  // 4294967295 is 2^32 - 1, the last value that fits, and 4294967296 the first that does not. 1e2
  // is whole and reads as 100 in spite of its exponent; 0.5 is not whole and is refused.
  struct Case {
    const char* text;
    bool ok;
    std::uint32_t value;
  } cases[] = {{"3.0", true, 3}, {"1e2", true, 100},       {"4294967295", true, 4294967295u},
               {"-1", false, 0}, {"4294967296", false, 0}, {"0.5", false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Result<std::uint32_t> n = Json::FromJson<std::uint32_t>(c.text);
    ASSERT_EQ(n.ok(), c.ok) << n.status().ToString();
    if (c.ok) {
      EXPECT_EQ(*n, c.value);
    }
  }
  EXPECT_EQ(Json::FromJson<std::int64_t>("-9223372036854775808").value(), std::numeric_limits<std::int64_t>::min());
  // As a double this value would round up to 2^64 and no longer fit, so it has to stay an integer
  // all the way.
  EXPECT_EQ(Json::FromJson<std::uint64_t>("18446744073709551615").value(), std::numeric_limits<std::uint64_t>::max());
}

TEST(JsonCodec, FloatsAreWrittenShortestAndReadBackExactly) {
  // The expected text has the fewest digits that still read back as the same float, so
  // 1.17549435e-38f comes out as 1.1754944e-38. The rows include negative zero, the smallest
  // subnormal (1e-45f) and the largest finite float.
  struct Case {
    float value;
    const char* text;
  } cases[] = {{0.1f, "0.1"},
               {1.0f / 3.0f, "0.33333334"},
               {-2.5f, "-2.5"},
               {100.0f, "100.0"},
               {1e-45f, "1e-45"},
               {3.4028235e38f, "3.4028235e+38"},
               {1.17549435e-38f, "1.1754944e-38"},
               {-0.0f, "-0.0"},
               {16777216.0f, "16777216.0"},
               {0.3f, "0.3"},
               {-3.7487066f, "-3.7487066"},
               {232.50488f, "232.50488"},
               {1e20f, "1e+20"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string text = Json::ToJson(c.value);
    EXPECT_EQ(text, c.text);
    float back = Json::FromJson<float>(text).value();
    // Compared as bits, since == would take 0.0 for -0.0.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(c.value));
  }
  // Random bit patterns of finite floats survive the trip through text.
  std::mt19937 bits(20240601);
  // The seed is fixed and the standard defines the sequence of std::mt19937, so each run tries the
  // same floats and a failure can be repeated.
  for (int i = 0; i < 20000; ++i) {
    float f = std::bit_cast<float>(static_cast<std::uint32_t>(bits()));
    // Infinities and NaNs turn up among random patterns, and JSON has no number for them.
    if (!std::isfinite(f)) continue;
    std::string text = Json::ToJson(std::vector<float>{f});
    float back = Json::FromJson<std::vector<float>>(text).value().at(0);
    ASSERT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(f)) << text;
  }
  // Read through a double, this float's shortest text "7.038531e-26" lands one step off.
  const float twice = std::bit_cast<float>(0x15ae43fdu);
  // Rounding first to a double and then to a float can end on the neighbour of the float that a
  // single rounding gives.
  EXPECT_EQ(std::bit_cast<std::uint32_t>(Json::FromJson<float>(Json::ToJson(twice)).value()), 0x15ae43fdu);
  EXPECT_EQ(Json::ToJson(std::numeric_limits<float>::quiet_NaN()), "null");
  // Closes the circle with the line above: NaN goes out as null, and null inside a list of floats
  // comes back as NaN.
  EXPECT_TRUE(std::isnan(Json::FromJson<std::vector<float>>("[null]").value().at(0)));
}

TEST(JsonCodec, TypedEnvelopeTakesEveryPayloadKind) {
  Result<Typed<std::vector<Item>>> list =
      Json::FromJson<Typed<std::vector<Item>>>(R"({"code":200,"message":"","result":[{"name":"n","count":4}]})");
  ASSERT_TRUE(list) << list.status().ToString();
  EXPECT_EQ(list->result.at(0).count, 4);
  // A null result leaves the Item payload as it was, so the code and message of a reply without
  // data can still be read.
  Result<Typed<Item>> noResult =
      Json::FromJson<Typed<Item>>(R"({"code":10108,"message":"토큰이 만료되었습니다.","result":null})");
  ASSERT_TRUE(noResult);
  EXPECT_EQ(noResult->code, 10108);
  EXPECT_EQ(noResult->message, "토큰이 만료되었습니다.");
  // A JsonValue payload takes the JSON as it stands. With b ahead of a in the dump, the order of
  // the keys is seen to survive too.
  Result<Typed<JsonValue>> raw = Json::FromJson<Typed<JsonValue>>(R"({"code":200,"result":{"b":1,"a":[2]}})");
  ASSERT_TRUE(raw);
  EXPECT_EQ(Json::Dump(raw->result), R"({"b":1,"a":[2]})");
  Result<Typed<bool>> wrong = Json::FromJson<Typed<bool>>(R"({"code":200,"result":"Y"})");
  ASSERT_FALSE(wrong);
  EXPECT_EQ(wrong.status().message(), "$.result: expected boolean, found string");
}

TEST(JsonCodec, AFailedReadLeavesNoHalfFilledRecordBehind) {
  // The text field is valid and comes before the bad count, yet the caller gets a failed Result
  // and no record with only "set" in it.
  Result<Everything> e = Json::FromJson<Everything>(R"({"text":"set","items":[{"count":"x"}]})");
  EXPECT_FALSE(e);
  Result<Everything> notJson = Json::FromJson<Everything>("<html><body>502</body></html>");
  ASSERT_FALSE(notJson);
  EXPECT_EQ(notJson.status().code(), StatusCode::Malformed);
  // The very first character cannot start a JSON value, so the failure is placed at offset 0.
  EXPECT_EQ(notJson.status().position()->offset, 0u);
}

// Each rule holds the same whichever way the text is read: through a tree, in place from the fast
// parser's document, or in place from the one the event parser lays out when the fast one refuses.
template <class T>
void ExpectSameOnEveryWay(const std::string& text, JsonKeys keys, const std::string& expected) {
  Result<JsonValue> tree = Json::Parse(text);
  // A parse failure is turned into a Result<T>, so that broken text and a wrong field can be
  // compared in the same way.
  Result<T> viaTree = tree ? Json::FromValue<T>(*tree, keys) : Result<T>(tree.status());
  // Called directly, because JsonDocument::Parse turns to the event parser only when the fast one
  // gives no document. The document stays alive while FromNode reads its tape.
  Result<JsonDocument> events = JsonDocument::TEST_ParseByEvents(text);
  Result<T> viaEvents = events ? Json::FromNode<T>(events->Root(), keys) : Result<T>(events.status());
  Result<T> inPlace = Json::FromJson<T>(text, keys);
  // Reduces success and failure to one string each: the record written back, or the status with
  // its code and message.
  auto outcome = [](const Result<T>& r) { return r ? Json::ToJson(*r) : r.status().ToString(); };
  EXPECT_EQ(outcome(inPlace), expected);
  EXPECT_EQ(outcome(viaEvents), expected);
  EXPECT_EQ(outcome(viaTree), expected);
}

TEST(JsonCodec, EveryRuleHoldsOnEveryWayOfReading) {
  using namespace std::string_literals;
  struct Case {
    std::string text;
    JsonKeys keys;
    std::string expected;  // the record written back, or the failure
  };
  // Starts from a default Everything and applies one change, so a row states only what its input
  // alters and the remaining fields are checked to keep their defaults.
  auto written = [](auto change) {
    Everything e;
    change(e);
    return Json::ToJson(e);
  };
  // With a repeated key the last value decides, and an earlier one of the wrong kind does no harm:
  // "x" and then 3 reads as 3. 18446744073709551616 is 2^64, which a double holds exactly but big
  // cannot. Several rows for main have two members, as many as Item has fields, yet repeat a key
  // or bring an unknown one, so a matching count alone must not be taken as proof that every field
  // is there.
  const Case cases[] = {
      {R"({"small":"x","small":3})", JsonKeys::Exact, written([](Everything& e) { e.small = 3; })},
      {R"({"weights":{"x":"bad","x":1}})", JsonKeys::Exact, written([](Everything& e) { e.weights["x"] = 1; })},
      {R"({"text":"a\u0000b"})", JsonKeys::Exact, written([](Everything& e) { e.text = "a"s + '\0' + "b"; })},
      // The tree's parser takes a NUL after the value as the end of the text.
      {"{\"small\":3}\0{\"small\":4"s, JsonKeys::Exact, written([](Everything& e) { e.small = 3; })},
      {R"({"SMALL":4,"small":6})", JsonKeys::IgnoreCase, written([](Everything& e) { e.small = 6; })},
      {R"({"precise":18446744073709551616})", JsonKeys::Exact, written([](Everything& e) { e.precise = 0x1p64; })},
      {R"({"text":null,"note":null,"main":null})", JsonKeys::Exact, written([](Everything& e) { e.text.clear(); })},
      {R"({"big":18446744073709551616})", JsonKeys::Exact, "out of range: $.big: integer out of range for 64 bits"},
      {R"({"small":-2147483649})", JsonKeys::Exact, "out of range: $.small: integer out of range for 32 bits"},
      {R"({"ratio":3.5e38})", JsonKeys::Exact, "out of range: $.ratio: number out of range for a float"},
      {R"({"small":null})", JsonKeys::Exact, "wrong kind: $.small: expected integer, found null"},
      {R"({"items":[{"count":1},{"count":1.5}]})", JsonKeys::Exact,
       "wrong kind: $.items[1].count: expected integer, found number"},
      {R"({"weights":{"a":1,"b":"2"}})", JsonKeys::Exact, "wrong kind: $.weights.b: expected number, found string"},
      {R"({"main":{"NAME":7}})", JsonKeys::IgnoreCase, "wrong kind: $.main.name: expected string, found integer"},
      {"null", JsonKeys::Exact, "wrong kind: $: expected a value, found null"},
      // Objects holding every field once in declared order, and ones of that size that do not.
      {R"({"items":[{"name":"a","count":1},{"name":"b","count":"2"}]})", JsonKeys::Exact,
       "wrong kind: $.items[1].count: expected integer, found string"},
      {R"({"main":{"name":null,"count":3}})", JsonKeys::Exact, written([](Everything& e) { e.main = {"", 3}; })},
      {R"({"main":{"count":3,"name":"b"}})", JsonKeys::Exact, written([](Everything& e) { e.main = {"b", 3}; })},
      {R"({"main":{"name":"a","name":"b"}})", JsonKeys::Exact, written([](Everything& e) { e.main = {"b", 0}; })},
      {R"({"main":{"name":"a","other":4}})", JsonKeys::Exact, written([](Everything& e) { e.main = {"a", 0}; })},
      {R"({"main":{"NAME":"a","count":2}})", JsonKeys::IgnoreCase, written([](Everything& e) { e.main = {"a", 2}; })},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ExpectSameOnEveryWay<Everything>(c.text, c.keys, c.expected);
  }
  // Text that is not JSON fails with the same message and place on every way.
  for (const std::string& text : {R"({"text":"cut)"s, "{\"text\":\"\xff\"}"s, "{\"text\":\"a\0\"}"s,
                                   R"({"a":1,})"s, R"({"a":1e400})"s}) {
    SCOPED_TRACE(text);
    // The tree's own status becomes the expected text, so the ways are held to one message without
    // its wording being fixed here.
    Result<JsonValue> tree = Json::Parse(text);
    ASSERT_FALSE(tree);
    // Binds only the text with 1e400, a number too large for a double: its failure has to carry a
    // position. The other texts pass here with or without one.
    ASSERT_TRUE(tree.status().position() || text.find("1e400") == std::string::npos);
    ExpectSameOnEveryWay<Everything>(text, JsonKeys::Exact, tree.status().ToString());
  }
}

TEST(JsonCodec, CodecsThatReadOnlyTreesStillReadInsideDocuments) {
  // In the last row the failure lies inside a value read as a tree, and its path still has to
  // begin at the document's root: $.list[1].
  const Case2 cases[] = {
      {R"({"value":4,"list":[1,2],"counts":{"a":1}})", R"({"value":4,"list":[1,2],"counts":{"a":1}})"},
      {R"({"value":"4"})", "wrong kind: $.value: expected integer, found string"},
      {R"({"list":[1,{}]})", "wrong kind: $.list[1]: expected integer, found object"},
  };
  for (const Case2& c : cases) {
    SCOPED_TRACE(c.text);
    ExpectSameOnEveryWay<Holder>(c.text, JsonKeys::Exact, c.expected);
  }
  // Writing halves the number again, so the texts above would look the same with a plain int. The
  // 8 shows that the tree-only codec did the reading.
  EXPECT_EQ(Json::FromJson<Holder>(R"({"value":4})")->value.doubled, 8);
}

TEST(JsonCodec, LargeObjectsKeepTheLastOfARepeatedKey) {
  std::string text = "{";
  std::string expected = "{";
  for (int i = 0; i < 150; ++i) {
    // The first k70 is a string, which an int cannot take, so the read succeeds only if the later
    // k70 replaces it before its kind matters.
    text += "\"k" + std::to_string(i) + "\":" + (i == 70 ? "\"bad\"" : std::to_string(i)) + ",";
  }
  // Follows the loop's trailing comma with two repeats, giving 152 members for 150 keys: k70
  // becomes 70, and k3 changes from 3 to -3.
  text += R"("k70":70,"k3":-3})";
  // A std::map orders its keys as text, with k10 before k2, the same order in which the map that
  // was read is written back.
  std::map<std::string, int> want;
  for (int i = 0; i < 150; ++i) want["k" + std::to_string(i)] = i == 3 ? -3 : i;
  for (const auto& [key, value] : want) expected += "\"" + key + "\":" + std::to_string(value) + ",";
  // Turns the comma after the last pair into the closing brace.
  expected.back() = '}';
  ExpectSameOnEveryWay<std::map<std::string, int>>(text, JsonKeys::Exact, expected);
}

}  // namespace
}  // namespace Engine
