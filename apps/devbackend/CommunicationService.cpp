#include "apps/devbackend/CommunicationService.h"

#include <algorithm>

namespace Plimora::Dev {
namespace {

constexpr CommunicationService::Kind kLetterKind{
    "Message",           "messageSeqNo",    "messageSendUserSeqNo", "messageSendUserNickName",
    "messageReceiveUserSeqNo", "messageReceiverUserNickName", "messageSendDatetime", "messageTextContent",
    "messageReadYN",     "messageReadYN",   "receiveMessage",       "sendMessage",
    "message"};
constexpr CommunicationService::Kind kPostItKind{
    "Memo",          "memoSeqNo",        "memoSendUserSeqNo",      "memoSendUserNickName",
    "memoReceiveUserSeqNo", "memoReceiveUserNickName", "memoSendDatetime", "memoTextContent",
    "memoReadYN",    "memoReadYN",       "receiveMemo",            "sendMemo",
    "memo"};
constexpr CommunicationService::Kind kWorkMemoKind{
    "WorkMemo",          "workMemoSeqNo",          "workMemoSendUserSeqNo",   "workMemoSendUserNickname",
    "workMemoReceiveUserSeqNo", "workMemoReceiveUserNickname", "workMemoSendDatetime", "workMemoTextContent",
    "workMemoReadYn",    "workMemoReadYN",         "receiveMemo",             "sendMemo",
    "workMemo"};

// A decimal number as text or as a JSON number.
std::optional<int> NoteUserNumber(const Json& entry) {
  if (entry.is_number_integer()) return entry.get<int>();
  if (!entry.is_string()) return std::nullopt;
  const std::string text = entry.get<std::string>();
  if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  return std::stoi(text);
}

}  // namespace

CommunicationService::CommunicationService(const AccountService& accounts, const TokenBook& tokens)
    : accounts_(accounts), tokens_(tokens), letters_{kLetterKind, {}, 0}, postIts_{kPostItKind, {}, 0},
      workMemos_{kWorkMemoKind, {}, 0} {}

std::vector<std::pair<std::string, CommunicationService::Handler>> CommunicationService::Routes() {
  std::vector<std::pair<std::string, Handler>> routes;
  const auto add = [&](std::string name, Handler handler) {
    routes.emplace_back("Communication/" + std::move(name), std::move(handler));
  };
  for (Shelf* shelf : {&letters_, &postIts_, &workMemos_}) {
    const std::string kind = shelf->kind.name;
    add("GetReceive" + kind + "List", [this, shelf](const RecordedRequest& r) { return List(r, *shelf, true, false); });
    add("GetSend" + kind + "List", [this, shelf](const RecordedRequest& r) { return List(r, *shelf, false, false); });
    add("Get" + kind + "Infomation", [this, shelf](const RecordedRequest& r) { return Detail(r, *shelf); });
    add("Update" + kind + "ReadYN", [this, shelf](const RecordedRequest& r) { return MarkRead(r, *shelf); });
    add("Delete" + kind, [this, shelf](const RecordedRequest& r) { return Delete(r, *shelf); });
    add("Create" + kind + "Glimmet",
        [this, shelf](const RecordedRequest& r) { return Create(r, *shelf, Receivers::One, Emoji::Record); });
    add("Create" + kind + "V2",
        [this, shelf](const RecordedRequest& r) { return Create(r, *shelf, Receivers::JsonArray, Emoji::None); });
    add("Create" + kind + "GlimmetV2",
        [this, shelf](const RecordedRequest& r) { return Create(r, *shelf, Receivers::JsonArray, Emoji::File); });
  }
  // The callback client's plain post-it and work memo; its letters are sent by the V2 send alone.
  add("CreateMemo", [this](const RecordedRequest& r) { return Create(r, postIts_, Receivers::One, Emoji::None); });
  add("CreateWorkMemo",
      [this](const RecordedRequest& r) { return Create(r, workMemos_, Receivers::One, Emoji::None); });
  add("GetReceiveWorkMemoListByPage",
      [this](const RecordedRequest& r) { return List(r, workMemos_, true, true); });
  add("GetSendWorkMemoListByPage", [this](const RecordedRequest& r) { return List(r, workMemos_, false, true); });
  return routes;
}

std::optional<int> CommunicationService::Asker(const RecordedRequest& request) const {
  return tokens_.UserOf(request.BearerToken().value_or(std::string()));
}

Reply CommunicationService::Bad(std::string message) const {
  return accounts_.Refused(accounts_.InvalidRequestCode(), std::move(message));
}

std::optional<std::vector<int>> CommunicationService::ReceiversOf(const RecordedRequest& request,
                                                                  Receivers receivers) const {
  const std::string field = request.Field("userSeqNo").value_or("");
  std::vector<int> numbers;
  if (receivers == Receivers::One) {
    const std::optional<int> one = request.IntField("userSeqNo");
    if (!one) return std::nullopt;
    numbers.push_back(*one);
  } else {
    const Json list = Json::parse(field, nullptr, false);
    if (!list.is_array() || list.empty()) return std::nullopt;
    for (const Json& entry : list) {
      const std::optional<int> number = NoteUserNumber(entry);
      if (!number) return std::nullopt;
      if (std::find(numbers.begin(), numbers.end(), *number) == numbers.end()) numbers.push_back(*number);
    }
  }
  for (int number : numbers)
    if (!accounts_.PublicInformation(number)) return std::nullopt;
  return numbers;
}

Json CommunicationService::Record(const Kind& kind, const Note& note) const {
  const std::optional<Json> sender = accounts_.PublicInformation(note.sender);
  const std::optional<Json> receiver = accounts_.PublicInformation(note.receiver);
  const auto text = [](const std::optional<Json>& info, const char* key) {
    return info && (*info)[key].is_string() ? (*info)[key].get<std::string>() : std::string();
  };
  Json record{{kind.seqNo, std::to_string(note.seqNo)},
              {kind.sender, std::to_string(note.sender)},
              {kind.senderName, text(sender, "nickname")},
              {kind.receiver, std::to_string(note.receiver)},
              {kind.receiverName, text(receiver, "nickname")},
              {kind.datetime, note.datetime},
              {kind.text, note.text},
              {kind.read, note.readYN},
              {"glimmetFilePath", note.glimmetFilePath}};
  if (&kind == &kLetterKind) record["profileImageFilePath"] = text(sender, "profileImageFilePath");
  if (&kind == &kPostItKind) {
    record["memoLocationX"] = note.locationX;
    record["memoLocationY"] = note.locationY;
    record["memoLocationZ"] = note.locationZ;
  }
  return record;
}

Reply CommunicationService::Create(const RecordedRequest& request, Shelf& shelf, Receivers receivers, Emoji emoji) {
  const std::optional<int> asker = Asker(request);
  if (!asker) return accounts_.InvalidToken();
  const std::optional<std::vector<int>> to = ReceiversOf(request, receivers);
  if (!to) return Bad("userSeqNo must name known users");
  const std::optional<std::string> text = request.Field(shelf.kind.text);
  if (!text) return Bad(std::string(shelf.kind.text) + " is missing");
  const FilePart* file = request.File("glimmetFile");
  if (emoji != Emoji::None && (!file || file->bytes.empty())) return Bad("glimmetFile is missing");
  if (emoji == Emoji::File) {
    const std::string type = request.Field("glimmetFileTypeCode").value_or("");
    if (type != "9401" && type != "9402" && type != "0") return Bad("glimmetFileTypeCode is 9401, 9402 or 0");
  }
  std::lock_guard<std::mutex> lock(mutex_);
  for (int receiver : *to) {
    Note note;
    note.seqNo = ++shelf.lastSeqNo;
    note.sender = *asker;
    note.receiver = receiver;
    note.text = *text;
    note.datetime = tokens_.Now();
    if (file && emoji != Emoji::None)
      note.glimmetFilePath = "files/glimmet/" + std::to_string(note.seqNo) + "/" + file->filename;
    note.locationX = request.Field("memoLocationX").value_or("");
    note.locationY = request.Field("memoLocationY").value_or("");
    note.locationZ = request.Field("memoLocationZ").value_or("");
    shelf.notes.push_back(std::move(note));
  }
  return accounts_.Success();
}

Reply CommunicationService::List(const RecordedRequest& request, const Shelf& shelf, bool received, bool paged) const {
  const std::optional<int> asker = Asker(request);
  if (!asker) return accounts_.InvalidToken();
  if (request.IntField("userSeqNo") != *asker) return Bad("userSeqNo is the signed-in user");
  int pageNo = 1, perPage = 0;
  if (paged) {
    pageNo = request.IntField("pageNo").value_or(0);
    perPage = request.IntField("itemCountPage").value_or(0);
    if (pageNo < 1 || perPage < 1 || perPage > 100) return Bad("pageNo from 1, itemCountPage 1 to 100");
  }
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<const Note*> mine;
  for (auto it = shelf.notes.rbegin(); it != shelf.notes.rend(); ++it) {
    const bool ours = received ? it->receiver == *asker && !it->receiverDeleted
                               : it->sender == *asker && !it->senderDeleted;
    if (ours) mine.push_back(&*it);
  }
  Json list = Json::array();
  const long long first = paged ? static_cast<long long>(pageNo - 1) * perPage : 0;
  const long long end = paged ? first + perPage : static_cast<long long>(mine.size());
  for (long long i = first; i < end && i < static_cast<long long>(mine.size()); ++i) {
    Json entry = Record(shelf.kind, *mine[static_cast<std::size_t>(i)]);
    // The letter lists leave the user's own side empty: the client tells received from sent by it.
    if (&shelf.kind == &kLetterKind) entry[received ? shelf.kind.receiver : shelf.kind.sender] = "";
    list.push_back(std::move(entry));
  }
  Json result{{received ? shelf.kind.receivedList : shelf.kind.sentList, std::move(list)}};
  if (paged) {
    const long long total = static_cast<long long>(mine.size());
    result["totalCount"] = total;
    result["totalPageCount"] = (total + perPage - 1) / perPage;
    result["itemCountPage"] = perPage;
    result["pageNo"] = pageNo;
  }
  return accounts_.Success(std::move(result));
}

Reply CommunicationService::Detail(const RecordedRequest& request, const Shelf& shelf) const {
  const std::optional<int> asker = Asker(request);
  if (!asker) return accounts_.InvalidToken();
  const std::optional<int> seqNo = request.IntField(shelf.kind.seqNo);
  std::lock_guard<std::mutex> lock(mutex_);
  for (const Note& note : shelf.notes)
    if (seqNo == note.seqNo && ((note.sender == *asker && !note.senderDeleted) ||
                                (note.receiver == *asker && !note.receiverDeleted)))
      return accounts_.Success({{shelf.kind.detail, Record(shelf.kind, note)}});
  return Bad("no such note of yours");
}

CommunicationService::Note* CommunicationService::Named(const RecordedRequest& request, Shelf& shelf, int asker,
                                                        std::string& refusal) const {
  const std::optional<int> seqNo = request.IntField(shelf.kind.seqNo);
  const std::optional<int> sender = request.IntField(shelf.kind.sender);
  const std::optional<int> receiver = request.IntField(shelf.kind.receiver);
  const auto note = std::find_if(shelf.notes.begin(), shelf.notes.end(), [&](const Note& n) {
    return seqNo == n.seqNo && sender == n.sender && receiver == n.receiver;
  });
  if (note == shelf.notes.end()) {
    refusal = "no such note between these users";
    return nullptr;
  }
  if (note->sender != asker && note->receiver != asker) {
    refusal = "not a note of yours";
    return nullptr;
  }
  return &*note;
}

Reply CommunicationService::MarkRead(const RecordedRequest& request, Shelf& shelf) {
  const std::optional<int> asker = Asker(request);
  if (!asker) return accounts_.InvalidToken();
  const std::optional<std::string> flag = request.Field(shelf.kind.readForm);
  if (flag != "Y" && flag != "N") return Bad(std::string(shelf.kind.readForm) + " is Y or N");
  std::lock_guard<std::mutex> lock(mutex_);
  std::string refusal;
  Note* note = Named(request, shelf, *asker, refusal);
  if (!note) return Bad(refusal);
  if (note->receiver != *asker) return Bad("only the receiver marks a note read");
  note->readYN = *flag;
  return accounts_.Success();
}

Reply CommunicationService::Delete(const RecordedRequest& request, Shelf& shelf) {
  const std::optional<int> asker = Asker(request);
  if (!asker) return accounts_.InvalidToken();
  std::lock_guard<std::mutex> lock(mutex_);
  std::string refusal;
  Note* note = Named(request, shelf, *asker, refusal);
  if (!note) return Bad(refusal);
  if (note->receiver == *asker) note->receiverDeleted = true;
  if (note->sender == *asker) note->senderDeleted = true;
  return accounts_.Success();
}

}  // namespace Plimora::Dev
