// MemoServer: the post-it endpoints of the dev backend as the home's memo tests use them, keeping the
// post-its of one signed-in user in memory: sending to a JSON array of receivers, the received and
// sent lists, the details, the read flag and deletion. Another member's post-it to the user is put in
// with Receive. Tests only; the handlers run on the backend's thread, the test reads between requests.
#pragma once

#include <nlohmann/json.hpp>

#include <mutex>
#include <string>
#include <vector>

#include "apps/devbackend/DevBackend.h"

namespace Plimora::Testing {

// One mutex guards memos_ and lastSeqNo_. Methods ending in Locked expect the caller to hold it,
// while List, Receive, Sent and Memos take it themselves and must not be called with it held,
// since std::mutex cannot be locked twice by one thread. The handlers capture this, so the server
// has to outlive the requests they answer.
class MemoServer {
 public:
  // Filled by position in the brace lists below, so the order of the fields matters: a new one in
  // the middle would shift the values after it.
  struct PostIt {
    std::string seqNo, sender, senderNick, receiver, text, readYN = "N", glimmetFilePath;
  };

  MemoServer(Dev::DevBackend& backend, std::string me, std::string myNick)
      : me_(std::move(me)), myNick_(std::move(myNick)) {
    using Request = Dev::RecordedRequest;
    using Dev::Reply;
    backend.Handle("Communication/CreateMemoV2", [this](const Request& r) {
      // With exceptions turned off, malformed JSON yields a discarded value that is not an array.
      // It gets the same 400 reply as a missing field, which is read as an empty array.
      const auto receivers = nlohmann::json::parse(r.Field("userSeqNo").value_or("[]"), nullptr, false);
      if (!receivers.is_array() || receivers.empty()) return Reply::HttpError(400, 10100, "no receivers");
      std::lock_guard lock(mutex_);
      // A post-it is stored per receiver, with its own number: on a fresh server, the receivers
      // ["7","9"] give post-its 1 and 2. The elements must be JSON strings.
      for (const auto& receiver : receivers)
        AddLocked({"", me_, myNick_, receiver.get<std::string>(), r.Field("memoTextContent").value_or(""), "N", ""});
      return Reply::Envelope(200, "ok");
    });
    // No lock is taken here because List locks for itself.
    backend.Handle("Communication/GetReceiveMemoList", [this](const Request&) {
      return Reply::Envelope(200, "ok", {{"receiveMemo", List(true)}});
    });
    backend.Handle("Communication/GetSendMemoList", [this](const Request&) {
      return Reply::Envelope(200, "ok", {{"sendMemo", List(false)}});
    });
    backend.Handle("Communication/GetMemoInfomation", [this](const Request& r) {
      std::lock_guard lock(mutex_);
      // The pointer leads into memos_, so the lock is held until the reply has been built from it.
      const PostIt* memo = FindLocked(r.Field("memoSeqNo").value_or(""));
      if (!memo) return Reply::HttpError(404, 10404, "no such memo");
      return Reply::Envelope(200, "ok", {{"memo", Details(*memo)}});
    });
    backend.Handle("Communication/UpdateMemoReadYN", [this](const Request& r) {
      std::lock_guard lock(mutex_);
      PostIt* memo = FindLocked(r.Field("memoSeqNo").value_or(""));
      if (!memo) return Reply::HttpError(404, 10404, "no such memo");
      memo->readYN = r.Field("memoReadYN").value_or("");
      return Reply::Envelope(200, "ok");
    });
    backend.Handle("Communication/DeleteMemo", [this](const Request& r) {
      std::lock_guard lock(mutex_);
      const std::string seqNo = r.Field("memoSeqNo").value_or("");
      // Looked up first because erasing nothing would pass silently; this way a second deletion of
      // the same number gets a 404.
      if (!FindLocked(seqNo)) return Reply::HttpError(404, 10404, "no such memo");
      std::erase_if(memos_, [&](const PostIt& memo) { return memo.seqNo == seqNo; });
      return Reply::Envelope(200, "ok");
    });
  }

  // A post-it from another member to the signed-in user; its seq no.
  std::string Receive(const std::string& sender, const std::string& nick, const std::string& text,
                      const std::string& readYN = "N", const std::string& glimmetFilePath = "") {
    std::lock_guard lock(mutex_);
    // The empty first value is a place for the number, which AddLocked fills in.
    return AddLocked({"", sender, nick, me_, text, readYN, glimmetFilePath});
  }
  // A post-it the signed-in user sent earlier.
  std::string Sent(const std::string& receiver, const std::string& text, const std::string& readYN) {
    std::lock_guard lock(mutex_);
    return AddLocked({"", me_, myNick_, receiver, text, readYN, ""});
  }
  // Returns a copy made under the lock, so a caller can go through it while handlers change the
  // store.
  std::vector<PostIt> Memos() const {
    std::lock_guard lock(mutex_);
    return memos_;
  }

 private:
  std::string AddLocked(PostIt memo) {
    // The counter starts at 0 and is raised before use, so the first post-it is "1". It does not
    // follow the list's size: after 1 and 2 are added and 2 is deleted, the next is 3, and a
    // number is not given out twice.
    memo.seqNo = std::to_string(++lastSeqNo_);
    memos_.push_back(memo);
    return memo.seqNo;
  }
  // Returns null for an unknown number. The pointer is good only until memos_ is next added to or
  // erased from.
  PostIt* FindLocked(const std::string& seqNo) {
    for (PostIt& memo : memos_)
      if (memo.seqNo == seqNo) return &memo;
    return nullptr;
  }
  // A list entry carries the read flag but neither text nor emoji path; Details carries those two
  // and no read flag. A client therefore needs both requests for the full note.
  static nlohmann::ordered_json Entry(const PostIt& memo) {
    return {{"memoSeqNo", memo.seqNo},       {"memoSendUserSeqNo", memo.sender},
            {"memoSendUserNickName", memo.senderNick}, {"memoReceiveUserSeqNo", memo.receiver},
            {"memoReceiveUserNickName", ""}, {"memoLocationX", ""},
            {"memoLocationY", ""},           {"memoLocationZ", ""},
            {"memoSendDatetime", ""},        {"memoReadYN", memo.readYN}};
  }
  static nlohmann::ordered_json Details(const PostIt& memo) {
    return {{"memoSeqNo", memo.seqNo},         {"memoSendUserSeqNo", memo.sender},
            {"memoSendUserNickName", memo.senderNick}, {"memoReceiveUserSeqNo", memo.receiver},
            {"memoReceiveUserNickName", ""},   {"memoTextContent", memo.text},
            {"memoSendDatetime", ""},          {"glimmetFilePath", memo.glimmetFilePath}};
  }
  // Compares the receiver for the received list and the sender for the sent one, so a post-it
  // users write to themselves is in both. Entries keep the order in which they were stored.
  nlohmann::ordered_json List(bool received) const {
    std::lock_guard lock(mutex_);
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const PostIt& memo : memos_)
      if ((received ? memo.receiver : memo.sender) == me_) list.push_back(Entry(memo));
    return list;
  }

  mutable std::mutex mutex_;
  std::string me_, myNick_;
  std::vector<PostIt> memos_;
  int lastSeqNo_ = 0;
};

}  // namespace Plimora::Testing
