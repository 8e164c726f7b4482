// DropoutStack<T>: a bounded stack that silently drops its oldest element when a push finds it
// full. The front of the list is the top. A value type; main thread only.
//
//   DropoutStack<int> stack(3);
//   for (int i = 0; i < 4; ++i) stack.Push(i);   // holds 3, 2, 1
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <list>
#include <utility>

namespace Plimora {

template <class T>
class DropoutStack {
 public:
  static constexpr std::int32_t kDefaultMaxLength = std::numeric_limits<std::int32_t>::max();

  DropoutStack() = default;
  explicit DropoutStack(std::int32_t maxLength) { SetMaxLength(maxLength); }

  std::int32_t maxLength() const { return _maxLength; }
  void SetMaxLength(std::int32_t max) {
    _maxLength = max;
    while (Count() > static_cast<std::int64_t>(std::max<std::int32_t>(max, 0))) _list.pop_back();
  }
  std::int64_t Count() const { return static_cast<std::int64_t>(_list.size()); }

  // A capacity of 0 or less drops every item.
  void Push(T item) {
    if (!_list.empty() && Count() + 1 > _maxLength) _list.pop_back();
    if (Count() + 1 <= _maxLength) _list.push_front(std::move(item));
  }
  // The stack must hold an element.
  T Pop() {
    T top = std::move(_list.front());
    _list.pop_front();
    return top;
  }
  void Clear() { _list.clear(); }
  // Newest first.
  const std::list<T>& Items() const { return _list; }

 private:
  std::int32_t _maxLength = kDefaultMaxLength;
  std::list<T> _list;
};

}  // namespace Plimora
