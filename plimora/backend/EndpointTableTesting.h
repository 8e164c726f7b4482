// A runner for tables of the awaitable client's operations: each row names an operation's path, the
// reply it gets, the form and file parts it must send, what it yields and how it takes a refused
// code. Every row is run through the same situations: a success, the reply's keys in other letter
// case, a refused code, a code-200 reply without its result, no network, an HTTP error status with
// and without an envelope, and the time-out. Tests only; main thread.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "plimora/backend/Endpoint.h"
#include "plimora/backend/NetworkException.h"
#include "plimora/backend/MiboNetworkManagerTesting.h"

namespace Plimora::Network {

// A form value or file name may hold "<stamp>": twelve digits of a local "yyMMddhhmmss" time.
struct SentPart {
  std::string name;
  std::string filename;
  std::string bytes;
};

// The error callback an operation takes, and what a code-200 reply without its result gives.
enum class ErrorKind { Action, Exception };
// Whole: the reply is the record, its payload beside "code"; without a payload it still yields the
// record at its defaults (a number taken from it: 0).
enum class WithoutResult { Nothing, True, Throws, Whole };

struct ErrorCalls {
  int count = 0;
  OnErrorAction Action() {
    return [this] { ++count; };
  }
  OnErrorWithException Exception() {
    return [this](std::exception_ptr) { ++count; };
  }
};

struct RowContext {
  MiboNetworkManager& client;
  ErrorCalls& errors;
  std::filesystem::path folder;  // the test's own files
};

struct EndpointRow {
  std::string name;
  std::string path;
  ErrorKind onError;
  Engine::JsonValue result;  // of the success reply
  std::vector<SentField> form;
  std::vector<SentPart> files;
  Engine::JsonValue yields;  // of the success, as JSON; objects and arrays may leave members out
  WithoutResult withoutResult;
  // Starts the operation; its yield as JSON (null for nothing, false for false), through Yielding.
  std::function<Engine::Task<Engine::JsonValue>(RowContext)> call;
  Refusal refusal = Refusal::Absorb;
};

template <class T>
Engine::JsonValue Yielded(const std::optional<T>& value) {
  return value ? Engine::Json::ToValue(*value) : Engine::JsonValue();
}
inline Engine::JsonValue Yielded(bool value) { return Engine::JsonValue(value); }
inline Engine::JsonValue Yielded(std::int32_t value) { return Engine::JsonValue(value); }

// The operation is started by the caller, so no temporary of its arguments sits inside a co_await
// (g++ 12 destroys some of those twice).
template <class T>
Engine::Task<Engine::JsonValue> Yielding(Engine::Task<T> operation) {
  co_return Yielded(co_await operation);
}

class EndpointTableTest : public MiboNetworkManagerTest {
 protected:
  void SetUp() override {
    MiboNetworkManagerTest::SetUp();
    SignIn();
  }
  void TearDown() override {
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    MiboNetworkManagerTest::TearDown();
  }

  static bool MatchesStamp(const std::string& text) {
    if (text.size() != 12 || !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); }))
      return false;
    const int month = std::stoi(text.substr(2, 2)), day = std::stoi(text.substr(4, 2));
    const int hour = std::stoi(text.substr(6, 2));
    return month >= 1 && month <= 12 && day >= 1 && day <= 31 && hour >= 1 && hour <= 12;
  }
  static bool Matches(const std::string& actual, const std::string& pattern) {
    const std::size_t at = pattern.find("<stamp>");
    if (at == std::string::npos) return actual == pattern;
    const std::string tail = pattern.substr(at + 7);
    return actual.size() == pattern.size() - 7 + 12 && actual.starts_with(pattern.substr(0, at)) &&
           actual.ends_with(tail) && MatchesStamp(actual.substr(at, 12));
  }

  static void ExpectSubset(const Engine::JsonValue& expected, const Engine::JsonValue& actual, const std::string& at) {
    SCOPED_TRACE(at);
    if (expected.is_object()) {
      ASSERT_TRUE(actual.is_object()) << Engine::Json::Dump(actual);
      for (const auto& [key, value] : expected.items()) {
        const Engine::JsonValue* member = Engine::Json::Find(actual, key);
        ASSERT_NE(member, nullptr) << key;
        ExpectSubset(value, *member, at + "." + key);
      }
    } else if (expected.is_array()) {
      ASSERT_TRUE(actual.is_array()) << Engine::Json::Dump(actual);
      ASSERT_EQ(actual.size(), expected.size());
      for (std::size_t i = 0; i < expected.size(); ++i)
        ExpectSubset(expected[i], actual[i], at + "[" + std::to_string(i) + "]");
    } else {
      EXPECT_EQ(actual, expected);
    }
  }

  // Every key of the reply in capitals, as a backend of other habits may write them.
  static Engine::JsonValue InCapitals(const Engine::JsonValue& value) {
    if (value.is_array()) {
      Engine::JsonValue out = Engine::JsonValue::array();
      for (const Engine::JsonValue& item : value) out.push_back(InCapitals(item));
      return out;
    }
    if (!value.is_object()) return value;
    Engine::JsonValue out = Engine::JsonValue::object();
    for (const auto& [key, member] : value.items()) {
      std::string upper = key;
      for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      out[upper] = InCapitals(member);
    }
    return out;
  }

  static Engine::JsonValue FailureValue(const EndpointRow& row) {
    if (row.yields.is_boolean()) return Engine::JsonValue(false);
    if (row.yields.is_number()) return Engine::JsonValue(0);
    return Engine::JsonValue();
  }

  Engine::Task<Engine::JsonValue> Start(const EndpointRow& row, ErrorCalls& errors) {
    return row.call(RowContext{Client(), errors, folder.path()});
  }

  void ExpectSent(const EndpointRow& row, const Dev::RecordedRequest& sent) {
    ASSERT_EQ(sent.form.size(), row.form.size()) << "fields sent: " << sent.form.size();
    for (std::size_t i = 0; i < row.form.size(); ++i) {
      SCOPED_TRACE(row.form[i].key);
      EXPECT_EQ(sent.form[i].first, row.form[i].key);
      // An RSA field never travels in the clear; the test's key opens it (serve it with ServeTestKeys).
      const bool sealed = row.form[i].wire == Wire::Rsa;
      if (sealed) {
        EXPECT_NE(sent.form[i].second, row.form[i].value);
      }
      const std::string value = sealed ? Opened(sent.form[i].second) : sent.form[i].second;
      EXPECT_TRUE(Matches(value, row.form[i].value)) << sent.form[i].second;
    }
    ASSERT_EQ(sent.files.size(), row.files.size());
    for (std::size_t i = 0; i < row.files.size(); ++i) {
      SCOPED_TRACE(row.files[i].name);
      EXPECT_EQ(sent.files[i].name, row.files[i].name);
      EXPECT_TRUE(Matches(sent.files[i].filename, row.files[i].filename)) << sent.files[i].filename;
      EXPECT_EQ(sent.files[i].bytes, row.files[i].bytes);
    }
    EXPECT_EQ(sent.BearerToken(), User().accessToken());
  }

  void RunEverySituation(const std::vector<EndpointRow>& rows) {
    RunAnswered(rows);
    RunUnanswered(rows);
    RunHttpErrors(rows);
    RunTimedOut(rows);
  }

  // An HTTP error status, with an envelope in its body and without one: a failure of the transport,
  // handed to the error callback.
  void RunHttpErrors(const std::vector<EndpointRow>& rows) {
    for (const EndpointRow& row : rows) {
      SCOPED_TRACE(row.name);
      for (const Reply& reply : {Reply::HttpError(500, 500, "server down"), Reply::Raw("Bad Gateway", "text/plain", 502)}) {
        SCOPED_TRACE(reply.status);
        backend.Script(row.path, reply);
        Engine::LogCapture log;
        ErrorCalls errors;
        auto task = Start(row, errors);
        ASSERT_TRUE(TickUntil([&] { return task.IsCompleted(); }));
        ASSERT_FALSE(task.IsFaulted());
        EXPECT_EQ(task.Result(), FailureValue(row));
        EXPECT_EQ(errors.count, 1);
        // An exception callback gets the error itself; nothing is logged for it.
        if (row.onError == ErrorKind::Action) {
          EXPECT_TRUE(log.Contains(Engine::LogType::Error, row.path + " : "));
        }
      }
    }
  }

  // A whole-reply record carries its payload beside "code" and "message".
  static Engine::JsonValue SuccessReply(const EndpointRow& row) {
    Engine::JsonValue reply = {{"code", 200}, {"message", "ok"}};
    if (row.withoutResult != WithoutResult::Whole) {
      reply["result"] = row.result;
      return reply;
    }
    for (const auto& [key, value] : row.result.items()) reply[key] = value;
    return reply;
  }

  // The success, then the same reply with its keys in capitals: the same form, the same yield.
  void RunAnswered(const std::vector<EndpointRow>& rows) {
    for (const EndpointRow& row : rows) {
      SCOPED_TRACE(row.name);
      const Engine::JsonValue envelope = SuccessReply(row);
      for (const Engine::JsonValue& reply : {envelope, InCapitals(envelope)}) {
        backend.ClearRecorded();
        backend.Script(row.path, Reply::Document(reply));
        ErrorCalls errors;
        const Engine::JsonValue yielded = Await(Start(row, errors));
        ExpectSubset(row.yields, yielded, "yield");
        EXPECT_EQ(errors.count, 0);
        const std::vector<Dev::RecordedRequest> sent = backend.Requests(row.path);
        ASSERT_EQ(sent.size(), 1u);
        ExpectSent(row, sent[0]);
      }
    }
  }

  // A refused code, a 200 reply without its result, and no network.
  void RunUnanswered(const std::vector<EndpointRow>& rows) {
    for (const EndpointRow& row : rows) {
      SCOPED_TRACE(row.name);
      RunRefused(row);
      {
        SCOPED_TRACE("code 200 without a result");
        backend.Script(row.path, Reply::Envelope(200, "ok"));
        ErrorCalls errors;
        auto task = Start(row, errors);
        ASSERT_TRUE(TickUntil([&] { return task.IsCompleted(); }));
        EXPECT_EQ(task.IsFaulted(), row.withoutResult == WithoutResult::Throws);
        if (row.withoutResult == WithoutResult::Whole && row.yields.is_object()) {
          EXPECT_TRUE(task.Result().is_object()) << Engine::Json::Dump(task.Result());
        } else if (row.withoutResult == WithoutResult::Whole) {
          EXPECT_EQ(task.Result(), row.yields.is_boolean() ? Engine::JsonValue(true) : FailureValue(row));
        } else if (row.withoutResult != WithoutResult::Throws) {
          const Engine::JsonValue expected =
              row.withoutResult == WithoutResult::True ? Engine::JsonValue(true) : FailureValue(row);
          EXPECT_EQ(task.Result(), expected);
        }
      }
      {
        SCOPED_TRACE("no network");
        backend.ClearRecorded();
        Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
        Engine::LogCapture log;
        ErrorCalls errors;
        EXPECT_EQ(Await(Start(row, errors)), FailureValue(row));
        Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Network is not connected."));
        EXPECT_EQ(errors.count, row.onError == ErrorKind::Action ? 1 : 0);
        EXPECT_TRUE(backend.Requests(row.path).empty());
      }
    }
  }

  // A refused code, taken the row's way: logged unless it goes to the callback alone, handed to the
  // callback or thrown to the awaiting caller as the NetworkException.
  void RunRefused(const EndpointRow& row) {
    SCOPED_TRACE("refused");
    backend.Script(row.path, Reply::Envelope(500, "server down"));
    Engine::LogCapture log;
    ErrorCalls errors;
    auto task = Start(row, errors);
    ASSERT_TRUE(TickUntil([&] { return task.IsCompleted(); }));
    const bool logged = row.refusal != Refusal::ToCallback;
    const bool toCallback = row.refusal == Refusal::ToCallback || row.refusal == Refusal::LogToCallback;
    EXPECT_EQ(log.Contains(Engine::LogType::Error, "[500] : server down"), logged);
    EXPECT_EQ(log.Count(Engine::LogType::Error), logged ? 1 : 0);
    EXPECT_EQ(errors.count, toCallback ? 1 : 0);
    ASSERT_EQ(task.IsFaulted(), row.refusal == Refusal::PassOn);
    if (row.refusal != Refusal::PassOn) {
      EXPECT_EQ(task.Result(), FailureValue(row));
      return;
    }
    try {
      task.Result();
      ADD_FAILURE() << "the refusal should end the await";
    } catch (const NetworkException& e) {
      EXPECT_EQ(e.code, 500);
    }
  }

  // All rows at once, each reply held back past the client's 600 s of frame time.
  void RunTimedOut(const std::vector<EndpointRow>& rows) {
    for (const EndpointRow& row : rows) backend.Script(row.path, Reply::Envelope(200, "late").WithDelay(60s));
    Engine::LogCapture log;
    std::vector<ErrorCalls> errors(rows.size());
    std::vector<Engine::Task<Engine::JsonValue>> tasks;
    for (std::size_t i = 0; i < rows.size(); ++i) tasks.push_back(Start(rows[i], errors[i]));
    // Uploads read their file first; every timer runs from its own request on.
    ASSERT_TRUE(TickUntil([&] {
      std::map<std::string, std::size_t> expected;
      for (const EndpointRow& row : rows) ++expected[row.path];
      for (const auto& [path, count] : expected) {
        if (backend.Requests(path).size() < count) return false;
      }
      return true;
    }));
    // Long frames bring the time-outs near, once every request is out: a key fetched first must not
    // time out on a loaded machine. The requests that follow get the usual frames back.
    const double frameStep = engine.clock().FrameStep();
    engine.clock().SetFrameStep(1.0 / 3);
    engine.Frames(3 * 601);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      SCOPED_TRACE(rows[i].name);
      ASSERT_TRUE(TickUntil([&] { return tasks[i].IsCompleted(); }));
      EXPECT_EQ(tasks[i].Result(), FailureValue(rows[i]));
      EXPECT_EQ(errors[i].count, 1);
    }
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Network is Timeout."));
    engine.clock().SetFrameStep(frameStep);
  }
};

}  // namespace Plimora::Network
