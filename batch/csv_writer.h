#pragma once

#include <string>

#include "result_writer.h"

// Results as ";"-separated UTF-8 with decimal commas, as a Russian-locale spreadsheet reads it;
// a byte-order mark first lets it recognise UTF-8 when the file is opened with a double-click.
class CsvWriter : public ResultWriter {
 public:
  CsvWriter(ByteSink& sink, bool byteOrderMark);
  bool WriteRow(std::span<const OutputCell> cells) override;
  bool Finish() override;

 private:
  bool Flush();

  ByteSink& sink_;
  std::string buffer_;  // its first used_ bytes are rows not yet handed to the sink
  std::size_t used_ = 0;
  bool failed_ = false;
};
