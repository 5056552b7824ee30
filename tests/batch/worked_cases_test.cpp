// The shared worked cases through lavior-calc: each case becomes a CSV row with the field texts
// the window would show, and one run of the real command line computes them all.
#include <gtest/gtest.h>

#include <charconv>
#include <map>
#include <string>
#include <vector>

#include "batch/csv.h"
#include "batch_test_support.h"
#include "fields/field_table.h"
#include "fields/field_text.h"
#include "text/csv_cell.h"
#include "worked_cases.h"

namespace {

using namespace batch_test;

// The text a field shows for a stored value: millimetres for diameters, a decimal comma, no
// digits beyond what the value was given with.
std::string FieldText(int slot, double stored) {
  char text[64];
  const auto end =
      std::to_chars(text, text + sizeof text, ShownValue(slot, stored), std::chars_format::general, 12).ptr;
  return FirstPointToComma(std::string(text, end));
}

// The messages cell: the boxes in order, line breaks as \n, joined by " | ".
std::string MessagesCell(const std::vector<std::string>& boxes) {
  std::string cell;
  for (const std::string& box : boxes) {
    if (!cell.empty()) cell += " | ";
    for (const char c : box) cell += c == '\n' ? std::string("\\n") : std::string(1, c);
  }
  return cell;
}

TEST(BatchWorkedCases, EveryWorkedCaseThroughTheCommandLine) {
  std::vector<std::string> header = {"mode", "pipe", "indoor", "metal", "long_service"};
  std::map<int, std::size_t> columnOfSlot;
  for (const WorkedCase& c : WorkedCases()) {
    for (const SlotValue& input : c.inputs) {
      const FieldRow* field = FindField(input.slot);
      ASSERT_TRUE(field != nullptr && field->batchColumn.english != nullptr) << c.name << ": slot " << input.slot;
      if (columnOfSlot.emplace(input.slot, header.size()).second) header.push_back(field->batchColumn.english);
    }
  }
  std::string list;
  AppendCsvLine(list, header);
  for (const WorkedCase& c : WorkedCases()) {
    std::vector<std::string> cells(header.size());
    cells[0] = std::to_string(c.mode);
    cells[1] = std::to_string(c.flags.pipe);
    cells[2] = std::to_string(c.flags.indoor);
    cells[3] = std::to_string(c.flags.metal);
    cells[4] = std::to_string(c.flags.longService);
    for (const SlotValue& input : c.inputs)
      cells[columnOfSlot.at(input.slot)] = FieldText(input.slot, input.value);
    AppendCsvLine(list, cells);
  }
  TempFolder folder;
  WriteFile(folder.path() / "cases.csv", list);
  const CommandResult result = RunCalc((folder.path() / "cases.csv").string() + " -o -", folder);
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const auto rows = OutputRows(result.out);
  ASSERT_EQ(rows.size(), WorkedCases().size());
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const WorkedCase& c = WorkedCases()[r];
    SCOPED_TRACE(std::string(c.name) + " (" + c.source + ")");
    EXPECT_EQ(rows[r].at("result"), ResultLine(c));
    EXPECT_EQ(rows[r].at("messages"), MessagesCell(c.boxes));
    EXPECT_EQ(rows[r].at("error"), "");
  }
}

}  // namespace
