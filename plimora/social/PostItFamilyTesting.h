// PostItFamily<Fixture>: members of the user's family signed up at the dev backend beside the
// signed-in user; each writes, reads and marks post-its with their own token at the backend's own
// post-it handlers, so the client meets what the server keeps and refuses. Fixture is a signed-in
// Network::NetworkManagerTest. Tests only; main thread.
//
//   const Relative mom = SignUp("엄마");
//   const std::string seqNo = PostItFrom(mom, "숙제 했니?");
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/net/WebForm.h"
#include "engine/net/WebRequest.h"
#include "engine/store/TestTempFolder.h"
#include "plimora/backend/AccountRecords.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/social/MemberData.h"

namespace Plimora::Testing {

template <class Fixture>
class PostItFamily : public Fixture {
 protected:
  struct Relative {
    std::string seqNo, nickname, token;
    MemberData Data() const { return MemberData(seqNo, {}, nickname, {}); }
  };

  std::string UserSeqNo() { return this->Client().UserSeqNo(); }
  const std::string& MyToken() {
    if (myToken_.empty()) myToken_ = this->backend.TEST_IssueToken(std::stoi(UserSeqNo()));
    return myToken_;
  }

  // A member signed up at the backend under this nickname, with a token of their own.
  Relative SignUp(const std::string& nickname) {
    Network::ReqSignUp request;
    request.password = "family12#";
    request.nickname = nickname;
    request.userAccountTypeCode = "7702";
    request.account = "family" + std::to_string(++signedUp_);
    EXPECT_TRUE(this->Await(Network::MiboNetworkManager::Instance().SignUpV3(request))) << nickname;
    const auto info = this->PostAs(MyToken(), "Account/GetUserInformation", {{"nickname", nickname}});
    EXPECT_TRUE(info && info->contains("userSeqNo")) << nickname;
    if (!info || !info->contains("userSeqNo")) return {};
    const Engine::JsonValue& seqNo = (*info)["userSeqNo"];
    const int number = seqNo.is_number() ? seqNo.template get<int>() : std::stoi(seqNo.template get<std::string>());
    return {std::to_string(number), nickname, this->backend.TEST_IssueToken(number)};
  }

  // A post-it from a member to the signed-in user; its seq no.
  std::string PostItFrom(const Relative& from, const std::string& text) {
    return Write(from.token, from.seqNo, UserSeqNo(), text);
  }
  // A post-it the signed-in user wrote to a member.
  std::string PostItTo(const Relative& to, const std::string& text) {
    return Write(MyToken(), UserSeqNo(), to.seqNo, text);
  }
  // A member's custom-emoji post-it to the user, its record served where the backend names it.
  std::string EmojiPostItFrom(const Relative& from, const std::string& text, const std::string& record,
                              const std::filesystem::path& servedFiles) {
    Engine::WebForm form;
    form.AddField("userSeqNo", UserSeqNo());
    form.AddField("memoTextContent", text);
    form.AddBinaryData("glimmetFile", Engine::Bytes(record.begin(), record.end()), "emoji.glimmet");
    EXPECT_TRUE(Accepted(from.token, "Communication/CreateMemoGlimmet", form));
    const std::string seqNo = NewestSent(from.token, from.seqNo);
    const std::filesystem::path file = servedFiles / "glimmet" / seqNo / "emoji.glimmet";
    std::filesystem::create_directories(file.parent_path());
    Engine::TestTempFolder::Write(file, record);
    return seqNo;
  }
  // The receiver of a post-it marks it read, as their client does.
  void MarkRead(const std::string& receiverToken, const std::string& seqNo, const std::string& sender,
                const std::string& receiver) {
    EXPECT_TRUE(this->PostAs(receiverToken, "Communication/UpdateMemoReadYN",
                             {{"memoSeqNo", seqNo},
                              {"memoSendUserSeqNo", sender},
                              {"memoReceiveUserSeqNo", receiver},
                              {"memoReadYN", "Y"}}))
        << seqNo;
  }
  // A received post-it the signed-in user has read.
  std::string ReadPostItFrom(const Relative& from, const std::string& text) {
    const std::string seqNo = PostItFrom(from, text);
    MarkRead(MyToken(), seqNo, from.seqNo, UserSeqNo());
    return seqNo;
  }
  // The post-its a token's user received or sent, as the backend lists them (newest first).
  Engine::JsonValue ListOf(const std::string& token, const std::string& userSeqNo, bool received) {
    const auto list = this->PostAs(token, received ? "Communication/GetReceiveMemoList" : "Communication/GetSendMemoList",
                                   {{"userSeqNo", userSeqNo}});
    const char* member = received ? "receiveMemo" : "sendMemo";
    return list && list->contains(member) ? (*list)[member] : Engine::JsonValue::array();
  }
  Engine::JsonValue ReceivedBy(const Relative& member) { return ListOf(member.token, member.seqNo, true); }
  Engine::JsonValue MyReceived() { return ListOf(MyToken(), UserSeqNo(), true); }

 private:
  std::string Write(const std::string& token, const std::string& sender, const std::string& receiver,
                    const std::string& text) {
    EXPECT_TRUE(this->PostAs(token, "Communication/CreateMemoV2",
                             {{"userSeqNo", "[\"" + receiver + "\"]"}, {"memoTextContent", text}}))
        << text;
    return NewestSent(token, sender);
  }
  std::string NewestSent(const std::string& token, const std::string& sender) {
    const Engine::JsonValue sent = ListOf(token, sender, false);
    EXPECT_FALSE(sent.empty());
    return sent.empty() ? std::string() : sent[0].value("memoSeqNo", std::string());
  }
  bool Accepted(const std::string& token, const std::string& path, const Engine::WebForm& form) {
    Engine::WebRequest request = Engine::WebRequest::Post(this->backend.BaseUrl() + path, form);
    request.SetRequestHeader("Authorization", "Bearer " + token);
    std::optional<std::string> body;
    request.Send([&body](const Engine::WebResponse& response) { body = std::string(response.text()); });
    EXPECT_TRUE(this->TickUntil([&] { return body.has_value(); })) << path;
    const Engine::Result<Engine::JsonValue> reply = Engine::Json::Parse(body.value_or(""));
    return reply && reply->is_object() && reply->value("code", 0) == 200;
  }

  std::string myToken_;
  int signedUp_ = 0;
};

}  // namespace Plimora::Testing
