#pragma once

#include <QString>
#include <map>
#include <string_view>

class QPrinter;

// The report page QuickRep1: the captions of its labels as they stand now. The layout itself
// is fixed (report_layout.h); only captions change, set by name before each print.
class ReportPage {
 public:
  // Every label starts with its laid-out text.
  ReportPage();

  // Sets the caption of the named label; false if the page has no such label.
  bool SetCaption(std::string_view name, const QString& text);

  // The caption of the named label, empty if there is none.
  QString Caption(std::string_view name) const;

  // Prints the page on the printer as it stands, the date field showing today's date.
  // The printer receives the report's paper and margins first. On failure returns false with
  // the reason (in Russian) in error.
  bool Print(QPrinter& printer, QString* error) const;

 private:
  std::map<std::string_view, QString, std::less<>> captions_;
};
