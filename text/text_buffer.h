#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

// A text written in place. A writer asks for room once for a few pieces and writes them through
// a plain pointer, without the size, capacity and end-mark bookkeeping a std::string does for
// each append. The room beyond the text is kept between uses, so it is cleared only once.
class TextBuffer {
 public:
  explicit TextBuffer(std::size_t initialRoom = 0) : storage_(initialRoom, '\0') {}

  // Where at least `room` more bytes may be written; Advance to the end of what was written.
  char* Room(std::size_t room) {
    if (storage_.size() - used_ < room) Grow(room);
    return storage_.data() + used_;
  }
  void Advance(char* end) { used_ = static_cast<std::size_t>(end - storage_.data()); }

  void Append(std::string_view piece) {
    if (piece.empty()) return;  // its data may be null, which memcpy must not be given
    char* at = Room(piece.size());
    std::memcpy(at, piece.data(), piece.size());
    Advance(at + piece.size());
  }
  void Append(char c) {
    char* at = Room(1);
    *at = c;
    Advance(at + 1);
  }

  std::string_view View() const { return {storage_.data(), used_}; }
  std::size_t Size() const { return used_; }
  bool Empty() const { return used_ == 0; }
  char Back() const { return storage_[used_ - 1]; }
  void Clear() { used_ = 0; }
  std::string Text() const { return std::string(View()); }

 private:
  void Grow(std::size_t room) {
    storage_.resize(std::max(2 * storage_.size(), used_ + room));
  }

  std::string storage_;
  std::size_t used_ = 0;
};
