// CommunicationService: the notes users leave each other, kept in memory: letters ("Message" on the
// wire), home post-its ("Memo") and office work memos ("WorkMemo"). A note is sent to one receiver
// (the callback client's "userSeqNo") or to several at once (the V2 sends' JSON array of numbers,
// as texts or as numbers), plain or with a custom emoji ("glimmetFile": the emoji record, or on the
// V2 sends a rendered file with its "glimmetFileTypeCode" "9401", "9402" or "0"). The signed-in user
// lists what they received and sent (newest first; work memos also by page), reads one they sent or
// received, marks a received one read and deletes one from their own side: the other side keeps it.
// Every receiver must be a known user. Owned by the Profile; any thread.
#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "apps/devbackend/AccountService.h"
#include "apps/devbackend/JsonFile.h"
#include "apps/devbackend/RecordedRequest.h"
#include "apps/devbackend/Reply.h"
#include "apps/devbackend/TokenBook.h"

namespace Plimora::Dev {

class CommunicationService {
public:
  using Handler = std::function<Reply(const RecordedRequest&)>;

  CommunicationService(const AccountService& accounts, const TokenBook& tokens);

  // Every "Communication/..." path this service answers, with its handler.
  std::vector<std::pair<std::string, Handler>> Routes();

  // The wire names of one kind of note.
  struct Kind {
    const char* name;  // "Message", "Memo", "WorkMemo"
    const char* seqNo;
    const char* sender;
    const char* senderName;
    const char* receiver;
    const char* receiverName;
    const char* datetime;
    const char* text;
    const char* read;      // in the records
    const char* readForm;  // in the read-state form
    const char* receivedList;
    const char* sentList;
    const char* detail;  // the member of a detail's result
  };

private:
  struct Note {
    int seqNo = 0;
    int sender = 0;
    int receiver = 0;
    std::string text;
    std::string datetime;
    std::string readYN = "N";
    std::string glimmetFilePath;
    std::string locationX, locationY, locationZ;
    bool senderDeleted = false;
    bool receiverDeleted = false;
  };
  enum class Receivers { One, JsonArray };
  enum class Emoji { None, Record, File };
  struct Shelf {
    const Kind& kind;
    std::vector<Note> notes;  // oldest first
    int lastSeqNo = 0;
  };

  Reply Create(const RecordedRequest& request, Shelf& shelf, Receivers receivers, Emoji emoji);
  Reply List(const RecordedRequest& request, const Shelf& shelf, bool received, bool paged) const;
  Reply Detail(const RecordedRequest& request, const Shelf& shelf) const;
  Reply MarkRead(const RecordedRequest& request, Shelf& shelf);
  Reply Delete(const RecordedRequest& request, Shelf& shelf);

  std::optional<int> Asker(const RecordedRequest& request) const;
  // The receivers named, each a known user; nothing when any is not.
  std::optional<std::vector<int>> ReceiversOf(const RecordedRequest& request, Receivers receivers) const;
  // The note named by the kind's number, sender and receiver fields, one of them the asker.
  Note* Named(const RecordedRequest& request, Shelf& shelf, int asker, std::string& refusal) const;
  Json Record(const Kind& kind, const Note& note) const;
  Reply Bad(std::string message) const;

  const AccountService& accounts_;
  const TokenBook& tokens_;
  mutable std::mutex mutex_;
  Shelf letters_;
  Shelf postIts_;
  Shelf workMemos_;
};

}  // namespace Plimora::Dev
