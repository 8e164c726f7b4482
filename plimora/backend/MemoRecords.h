// The records of the letter, post-it and work-memo requests: one letter (a message on the wire), one
// post-it memo, one office work memo, and the results that carry them. Every field is text; read states are "Y" or "N".
// Plain records read by the JSON reader; any thread.
#pragma once

#include <string>
#include <vector>

#include "engine/json/JsonRecord.h"

namespace Plimora::Network {

// One type serves both the single letter and the entries of the received and sent lists, so a list
// entry already has the text and the read state.
struct Messageinfo {
  std::string messageSeqNo;
  std::string messageSendUserSeqNo;
  std::string messageSendUserNickName;
  std::string messageReceiveUserSeqNo;
  // Spelled "Receiver" here, while the number above and the memo records say "Receive".
  std::string messageReceiverUserNickName;
  std::string messageSendDatetime;
  std::string messageTextContent;
  // Ends in "YN", whereas the work memo's read state ends in "Yn".
  std::string messageReadYN;
  std::string profileImageFilePath;
  std::string glimmetFilePath;
};
// A member added to the struct must be named in this list too, or the reader is not told about it.
PLIMORA_JSON_RECORD(Messageinfo, messageSeqNo, messageSendUserSeqNo, messageSendUserNickName, messageReceiveUserSeqNo,
                    messageReceiverUserNickName, messageSendDatetime, messageTextContent, messageReadYN,
                    profileImageFilePath, glimmetFilePath)

struct GetMessageInfomationResult {
  Messageinfo message;
};
PLIMORA_JSON_RECORD(GetMessageInfomationResult, message)

struct GetReceiveMessageListResult {
  std::vector<Messageinfo> receiveMessage;
};
PLIMORA_JSON_RECORD(GetReceiveMessageListResult, receiveMessage)

struct GetSendMessageListResult {
  // Differs from the received list only in the member's name; the entries are the same type.
  std::vector<Messageinfo> sendMessage;
};
PLIMORA_JSON_RECORD(GetSendMessageListResult, sendMessage)

struct MemoInfo {
  // Numbers are kept as text, so a caller that needs an integer has to parse it and handle an
  // empty string.
  std::string memoSeqNo;
  std::string memoSendUserSeqNo;
  std::string memoSendUserNickName;
  std::string memoReceiveUserSeqNo;
  std::string memoReceiveUserNickName;
  std::string memoTextContent;
  std::string memoSendDatetime;
  std::string glimmetFilePath;
};
PLIMORA_JSON_RECORD(MemoInfo, memoSeqNo, memoSendUserSeqNo, memoSendUserNickName, memoReceiveUserSeqNo,
                    memoReceiveUserNickName, memoTextContent, memoSendDatetime, glimmetFilePath)

struct GetMemoInfomationResult {
  // A single object, not a list of one.
  MemoInfo memo;
};
PLIMORA_JSON_RECORD(GetMemoInfomationResult, memo)

// One entry of a post-it list: no text (that comes with the details), placement texts as the memo's.
struct MemoListinfo {
  std::string memoSeqNo;
  std::string memoSendUserSeqNo;
  std::string memoSendUserNickName;
  std::string memoReceiveUserSeqNo;
  std::string memoReceiveUserNickName;
  // Three separate texts, to be parsed one by one before use as a position.
  std::string memoLocationX;
  std::string memoLocationY;
  std::string memoLocationZ;
  std::string memoSendDatetime;
  // Found only on the list entry; MemoInfo has no read state.
  std::string memoReadYN;
};
PLIMORA_JSON_RECORD(MemoListinfo, memoSeqNo, memoSendUserSeqNo, memoSendUserNickName, memoReceiveUserSeqNo,
                    memoReceiveUserNickName, memoLocationX, memoLocationY, memoLocationZ, memoSendDatetime,
                    memoReadYN)

struct GetReceiveMemoListResult {
  std::vector<MemoListinfo> receiveMemo;
};
PLIMORA_JSON_RECORD(GetReceiveMemoListResult, receiveMemo)

struct GetSendMemoListResult {
  std::vector<MemoListinfo> sendMemo;
};
PLIMORA_JSON_RECORD(GetSendMemoListResult, sendMemo)

struct WorkMemoInfo {
  // Unlike the post-its, work memos use this one type for the details and for both lists.
  std::string workMemoSeqNo;
  std::string workMemoReadYn;
  std::string workMemoSendDatetime;
  std::string workMemoReceiveUserSeqNo;
  std::string workMemoReceiveUserNickname;
  std::string workMemoSendUserSeqNo;
  std::string workMemoSendUserNickname;
  std::string workMemoTextContent;
  std::string glimmetFilePath;
};
PLIMORA_JSON_RECORD(WorkMemoInfo, workMemoSeqNo, workMemoReadYn, workMemoSendDatetime, workMemoReceiveUserSeqNo,
                    workMemoReceiveUserNickname, workMemoSendUserSeqNo, workMemoSendUserNickname,
                    workMemoTextContent, glimmetFilePath)

struct GetWorkMemoInfomationResult {
  WorkMemoInfo workMemo;
};
PLIMORA_JSON_RECORD(GetWorkMemoInfomationResult, workMemo)

struct ReceiveWorkMemoList {
  // The member has the same name as in GetReceiveMemoListResult, but its entries are WorkMemoInfo,
  // so the two results cannot stand in for each other.
  std::vector<WorkMemoInfo> receiveMemo;
};
PLIMORA_JSON_RECORD(ReceiveWorkMemoList, receiveMemo)

struct SendWorkMemoList {
  std::vector<WorkMemoInfo> sendMemo;
};
PLIMORA_JSON_RECORD(SendWorkMemoList, sendMemo)

}  // namespace Plimora::Network
