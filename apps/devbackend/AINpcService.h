// AINpcService: the AI NPC talk of the pet chat: the chat categories ("Common/GetCodeList" group 60),
// one chat turn ("Pet/AiNpcTalk": a short answer naming the category, no spoken version and a
// friendly animation hint) and the chat's rating ("Glimmet/SetAiNpcFeedback", codes 6401 to 6406).
// Tests script other answers. Owned by the Profile; const methods, any thread.
#pragma once

#include "apps/devbackend/AccountService.h"
#include "apps/devbackend/RecordedRequest.h"
#include "apps/devbackend/Reply.h"

namespace Plimora::Dev {

class AINpcService {
public:
  explicit AINpcService(const AccountService& accounts) : accounts_(accounts) {}

  Reply CodeList(const RecordedRequest& request) const;
  Reply Talk(const RecordedRequest& request) const;
  Reply Feedback(const RecordedRequest& request) const;

private:
  const AccountService& accounts_;
};

}  // namespace Plimora::Dev
