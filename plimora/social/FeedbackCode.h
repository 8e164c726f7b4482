// FeedbackCode: the feedback a user gives an R&D play document, as the texts the backend takes;
// Delete takes the user's feedback back. Constants; any thread.
#pragma once

#include <string_view>

namespace Plimora::FeedbackCode {

inline constexpr std::string_view Like = "4201";
inline constexpr std::string_view Recommend = "4202";
inline constexpr std::string_view Interest = "4203";
inline constexpr std::string_view Useful = "4204";
inline constexpr std::string_view Sympathy = "4205";
inline constexpr std::string_view Delete = "4206";

}  // namespace Plimora::FeedbackCode
