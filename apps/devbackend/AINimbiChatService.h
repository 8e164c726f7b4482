// AINimbiChatService: the guide mascot's AI chat server as the dev backend plays it: "open" starts a
// numbered thread on a topic, "ask" answers from a table of replies (the question echoed back when
// the table has none), "close" ends a thread; a thread that is not open gets the result "NO_THREAD".
// Faults and slow replies are the backend's scripts. Shared by the handlers it installs; any thread.
//
//   auto chat = std::make_shared<AINimbiChatService>();
//   chat->SetAnswer("도로명주소가 뭐야?", "길 이름과 건물 번호로 쓰는 주소예요.");
//   chat->Install(backend, "ainimbi/");
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

#include "apps/devbackend/DevBackend.h"
#include "apps/devbackend/RecordedRequest.h"
#include "apps/devbackend/Reply.h"

namespace Plimora::Dev {

class AINimbiChatService : public std::enable_shared_from_this<AINimbiChatService> {
public:
  void SetAnswer(std::string question, std::string answer);
  // Routes prefix + "open", "ask" and "close" of backend to this service.
  void Install(DevBackend& backend, std::string_view prefix);

  Reply Open(const RecordedRequest& request);
  Reply Ask(const RecordedRequest& request);
  Reply Close(const RecordedRequest& request);
  // The threads opened and not closed yet.
  std::set<std::string> OpenThreads() const;

private:
  mutable std::mutex mutex_;
  int nextThread_ = 1;
  std::set<std::string> open_;
  std::map<std::string, std::string> answers_;
};

}  // namespace Plimora::Dev
