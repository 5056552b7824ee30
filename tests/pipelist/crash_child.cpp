// A list window with unsaved changes that waits to be killed: it opens the list named on its
// command line, types a coolant temperature into the first row, writes its autosave copy, says
// so on standard output and runs until the test kills it.

#include <cstdio>

#include <QApplication>

#include "list_fixture.h"
#include "pipelist/open_lists.h"
#include "pipelist/pipe_list_window.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("lavior-pipelist-test"));
  if (argc < 2) return 2;
  PipeListWindow* window = OpenListWindow(QString::fromLocal8Bit(argv[1]));
  if (window == nullptr) return 2;
  PipeListModel& model = window->Model();
  model.setData(model.index(0, ColumnNamed(model, "coolant_temp")), QStringLiteral("275"));
  window->AutosaveNow();
  std::puts("autosaved");
  std::fflush(stdout);
  return QApplication::exec();
}
