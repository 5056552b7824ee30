#pragma once

#include <vector>

#include <QString>

#include "documents/document_details.h"
#include "documents/page_model.h"

class PipeListModel;
class QPrinter;
class QSortFilterProxyModel;
class QTableView;
class TextMetrics;

// Who and what the printed schedule is for, in its title block; the list's name is the file's.
struct TitleBlock {
  DocumentDetails details;
  QString listName;  // the list file's name, or «Новая ведомость»
};

// What to print: the rows (places in the model) and columns in the order the user sees them.
struct PrintedTable {
  std::vector<int> rows;
  std::vector<int> columns;
};

// The rows the view shows, in its order (blank rows left out), and its shown columns as they stand.
PrintedTable ShownTable(const PipeListModel& model, const QSortFilterProxyModel& proxy,
                        const QTableView& view);

// The insulation schedule of the rows and columns as it prints (documents/schedule_document.h).
DocumentPages ScheduleOfList(const PipeListModel& model, const PrintedTable& table, const TitleBlock& title,
                             TextMetrics& metrics);

// The schedule printed on A4 landscape. False with the reason.
bool PrintList(QPrinter& printer, const PipeListModel& model, const PrintedTable& table,
               const TitleBlock& title, QString* error);
