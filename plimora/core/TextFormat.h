// TextFormat::Format: fills the numbered placeholders "{0}", "{1}" of a fixed text (StringDefine's
// FORMAT texts, log lines such as "[{0}] : {1}") with the given values; "{{" and "}}" stand for
// literal braces. A placeholder without a value is left as it stands and logged as an error, since
// the texts are our own. Stateless; any thread.
//
//   std::string ask = Plimora::TextFormat::Format(Plimora::StringDefine::CHECK_MOVE_FORMAT, {"W 타운"});
//   std::string line = Plimora::TextFormat::Format("{0}층 {1}모듈", {std::to_string(floor), module});
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace Plimora {

class TextFormat {
 public:
  static std::string Format(std::string_view format, std::initializer_list<std::string_view> values);
};

}  // namespace Plimora
