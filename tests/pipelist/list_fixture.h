#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "batch/input_record.h"
#include "list_line.h"
#include "pipelist/pipe_list_model.h"

// Loads the lines into the model; fails the test when the header is refused.
inline void LoadLines(PipeListModel& model, const std::vector<std::string_view>& lines) {
  std::vector<InputRecord> rows;
  for (std::size_t i = 1; i < lines.size(); ++i) rows.push_back(RecordOfLine(lines[i]));
  Fault error;
  if (!model.Load(RecordOfLine(lines.front()), std::move(rows), error)) ADD_FAILURE() << error.english;
}

// The column of that header or result name, -1 when there is none.
inline int ColumnNamed(const PipeListModel& model, const char* name) {
  for (int column = 0; column < model.columnCount(); ++column) {
    if (model.headerData(column, Qt::Horizontal, PipeListModel::kColumnNameRole).toString() == QString::fromUtf8(name)) {
      return column;
    }
  }
  return -1;
}

inline std::string Cell(const PipeListModel& model, int row, const char* column) {
  return model.CellText(row, ColumnNamed(model, column));
}

// The README's worked example: a 108 mm pipe outdoors at 350 °C (93,7 mm, norm 146,0), a flat
// surface indoors over 5000 h at 150 °C (109,0 mm), a channel of two 530 mm pipes at 110 °C
// (35,0 mm); the numbers are those lavior-calc prints for it there.
inline const std::vector<std::string_view> kReadmeList = {
    "section;mode;pipe;indoor;long_service;air_temp;pipe_diameter_mm;coolant_temp;channel_pipe_mm;supply_temp",
    "A-1;1;1;0;0;20;108;350;;",
    "B-2;1;0;1;1;20;;150;;",
    "C-3;5;;;0;;;;530;110",
};
