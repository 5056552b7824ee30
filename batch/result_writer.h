#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "fault.h"

// One output cell: its text, and its value where it is a number (a workbook stores that).
struct OutputCell {
  std::string_view text;
  std::optional<double> number;
  // A number of our own formatting, with nothing a CSV cell quotes or mends: written as it is.
  bool plain = false;
};

// Where the rows of results go, the header row first.
class ResultWriter {
 public:
  virtual ~ResultWriter() = default;
  virtual bool WriteRow(std::span<const OutputCell> cells) = 0;
  // Completes the output; false when anything could not be written.
  virtual bool Finish() = 0;
  // Whether the writer stores numbers apart from their texts.
  virtual bool WantsNumbers() const { return false; }
  // Why writing failed.
  const Fault& Error() const { return error_; }

 protected:
  Fault error_;
};

// Bytes going out: a file or standard output, or a text in memory.
class ByteSink {
 public:
  virtual ~ByteSink() = default;
  // False, with the reason in error, when the bytes could not be written.
  virtual bool Write(std::string_view bytes, Fault& error) = 0;
};

class StringSink : public ByteSink {
 public:
  bool Write(std::string_view bytes, Fault&) override {
    text.append(bytes);
    return true;
  }
  std::string text;
};
