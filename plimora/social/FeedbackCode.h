// FeedbackCode: the feedback a user gives an R&D play document or a board's thread reply, as the
// texts the backend takes; Delete and DeleteCode take the user's own feedback back. Constants; any
// thread.
#pragma once

#include <string_view>

namespace Plimora::FeedbackCode {

inline constexpr std::string_view Like = "4201";
inline constexpr std::string_view Recommend = "4202";
inline constexpr std::string_view Interest = "4203";
inline constexpr std::string_view Useful = "4204";
inline constexpr std::string_view Sympathy = "4205";
inline constexpr std::string_view Delete = "4206";

inline constexpr std::string_view GoodCode = "3801";
inline constexpr std::string_view BadCode = "3802";
inline constexpr std::string_view DeleteCode = "3803";

}  // namespace Plimora::FeedbackCode
