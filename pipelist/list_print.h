#pragma once

#include <vector>

#include <QDate>
#include <QString>

class PipeListModel;
class QPrinter;
class QWidget;

// Who and what the printed schedule is for, in its title block; empty lines print nothing.
struct TitleBlock {
  QString organisation;
  QString engineer;
  QString project;
  QDate date;
  QString listName;  // the list file's name, or «Новая ведомость»
};

// What to print: the rows (places in the model) and columns in the order the user sees them.
struct PrintedTable {
  std::vector<int> rows;
  std::vector<int> columns;
};

// The insulation schedule on A4 landscape: the title block over the first rows, the table with
// its header row repeated on every sheet, refused rows shaded, the totals after the last row, and
// the list's name and «Лист N из M» at the foot of every sheet. A table too wide for a sheet goes
// on in bands of columns for the same rows (see LayOutColumns). False with the reason.
bool PrintList(QPrinter& printer, const PipeListModel& model, const PrintedTable& table, const TitleBlock& title,
               QString* error);
