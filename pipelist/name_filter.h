#pragma once

#include <QSortFilterProxyModel>

class PipeListModel;

// The list as the user sees it: sorted by any column, and filtered to the rows whose own texts
// (the section's name, notes and any other column the file carries) hold the text looked for.
// Numbers and results are not searched: "10" would find every row.
class NameFilter : public QSortFilterProxyModel {
  Q_OBJECT

 public:
  NameFilter(PipeListModel& model, QObject* parent);

  // Shows the rows holding the text, every row for "".
  void Find(const QString& text);
  bool Finding() const { return !wanted_.isEmpty(); }

 protected:
  bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

 private:
  PipeListModel& model_;
  QString wanted_;
};
