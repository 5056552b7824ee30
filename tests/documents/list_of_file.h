#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "batch/batch_header.h"
#include "batch/batch_row.h"
#include "batch/list_files.h"
#include "list_line.h"

// A pipe list read as lavior-calc and the list window read it: its header and its rows.
struct ListOfFile {
  BatchHeader header;
  std::vector<InputRecord> rows;
};

// Every row of a CSV file or workbook as lavior-calc's readers read it.
inline std::vector<InputRecord> ReadRecords(const std::string& path) {
  std::vector<InputRecord> records;
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  EXPECT_GE(descriptor, 0) << path;
  if (descriptor < 0) return records;
  ListReader reader;
  Fault fault;
  if (OpenListReader(descriptor, reader, fault)) {
    InputRecord record;
    while (reader.records->Next(record)) records.push_back(record);
  } else {
    ADD_FAILURE() << fault.english;
  }
  ::close(descriptor);
  return records;
}

inline ListOfFile ReadListFile(const std::string& path) {
  ListOfFile list;
  std::vector<InputRecord> records = ReadRecords(path);
  if (records.empty()) return list;
  const Fault error = ReadBatchHeader(records.front(), "", list.header);
  EXPECT_TRUE(error.Empty()) << error.english;
  list.rows.assign(records.begin() + 1, records.end());
  return list;
}

// A list of CSV lines, ";"-separated, the header first.
inline ListOfFile ListOfLines(const std::vector<std::string>& lines) {
  ListOfFile list;
  const Fault error = ReadBatchHeader(RecordOfLine(lines.front()), "", list.header);
  EXPECT_TRUE(error.Empty()) << error.english;
  for (std::size_t i = 1; i < lines.size(); ++i) list.rows.push_back(RecordOfLine(lines[i]));
  return list;
}

// A heating network of 60 sections as engineers name them: three kinds of «Участок» whose names
// differ only at their ends, chambers, flat surfaces, channels, and two rows that are refused.
inline std::vector<std::string> NetworkOfSixtySections() {
  std::vector<std::string> lines = {
      "участок;режим;труба;в_помещении;металл;свыше_5000ч;темп_воздуха;диаметр_мм;темп_теплоносителя;"
      "диаметр_труб_мм;темп_подачи;длина_м;площадь_м2;примечание;темп_поверхности"};
  const int diameters[] = {57, 76, 89, 108, 133, 159, 219, 273, 325, 426};
  for (int i = 0; i < 60; ++i) {
    const std::string number = std::to_string(i + 1);
    const std::string diameter = std::to_string(diameters[i % 10]);
    const std::string length = std::to_string(10 + i * 7) + ",5";
    switch (i % 6) {
      case 0:
        lines.push_back("Участок магистрали от ТК-" + number + " до ТК-" + std::to_string(i + 2) + ";1;1;0;1;1;-5;" +
                        diameter + ";" + std::to_string(150 + i) + ";;;" + length + ";;надземная прокладка");
        break;
      case 1:
        lines.push_back("Участок распределительной сети ввод №" + number + ";1;1;1;0;0;20;" + diameter + ";" +
                        std::to_string(90 + i) + ";;;" + length + ";;в подвале");
        break;
      case 2:
        lines.push_back("Магистраль паропровода П-" + number + ";3;1;1;0;0;20;" + diameter + ";" +
                        std::to_string(250 + i) + ";;;" + length + ";;;45");
        break;
      case 3:
        lines.push_back("ТК-" + number + " — камера переключений;5;;;;1;;;;" + diameter + ";" +
                        std::to_string(65 + i % 40) + ";" + length + ";;канал КЛ 90×45");
        break;
      case 4:
        lines.push_back("Стенка бака-аккумулятора Б-" + number + ";1;0;1;0;1;20;;" + std::to_string(95 + i) + ";;;;" +
                        std::to_string(20 + i) + ";");
        break;
      default:
        lines.push_back(i % 12 == 5 ? "Участок без режима Р-" + number + ";9;1;0;0;0;20;108;150;;;10;;режима 9 нет"
                                    : "Участок обратного трубопровода О-" + number + ";1;1;0;0;0;-10;" + diameter +
                                          ";" + std::to_string(70 + i) + ";;;" + length + ";;");
    }
    // Every row as wide as the header: a short row is refused for its width.
    const auto cells = [](const std::string& line) { return std::count(line.begin(), line.end(), ';'); };
    while (cells(lines.back()) < cells(lines.front())) lines.back() += ';';
  }
  return lines;
}
