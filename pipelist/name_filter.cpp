/*
 * Narrows the list to rows with a matching text. Find stores the text and has the filter run
 * again; filterAcceptsRow then reads the row's carried cells from the model until one matches,
 * ignoring case.
 */
#include "pipelist/name_filter.h"

#include "pipelist/pipe_list_model.h"

NameFilter::NameFilter(PipeListModel& model, QObject* parent) : QSortFilterProxyModel(parent), model_(model) {
  setSourceModel(&model);
  setSortRole(PipeListModel::kSortRole);
}

void NameFilter::Find(const QString& text) {
  wanted_ = text;
  invalidateFilter();
}

bool NameFilter::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
  if (wanted_.isEmpty()) return true;
  const auto& columns = model_.Header().columns;
  for (std::size_t column = 0; column < columns.size(); ++column) {
    // A column with an input belongs to the calculation and is passed over.
    if (columns[column].input != nullptr) continue;
    const QString text = QString::fromStdString(model_.CellText(sourceRow, static_cast<int>(column)));
    if (text.contains(wanted_, Qt::CaseInsensitive)) return true;
  }
  return false;
}
