#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fault.h"

// One cell as the input holds it; a workbook says which cells are numbers.
struct InputCell {
  std::string text;
  bool isNumber = false;
};

// One row of the input, header included.
struct InputRecord {
  std::int64_t line = 0;  // where the row starts: the text line, or the worksheet row
  std::vector<InputCell> cells;
  // Why the row cannot be taken as it stands ("cell D2: a formula without a stored result"),
  // or "": such a row is marked with it and not computed. The same in Russian beside it.
  std::string problem;
  std::string problemRussian;
};

// Rows of a batch list, read one at a time so a list of any length takes no more memory than
// its longest row.
class RecordSource {
 public:
  virtual ~RecordSource() = default;

  // The next row; false at the end, or when reading stopped (then Error() says why).
  virtual bool Next(InputRecord& record) = 0;

  // Why reading stopped before the end, "line N: ...", or "".
  const Fault& Error() const { return error_; }

  // A remark about the input as a whole, handed out once (then "").
  std::string TakeNote() { return std::exchange(note_, std::string()); }

 protected:
  Fault error_;
  std::string note_;
};
