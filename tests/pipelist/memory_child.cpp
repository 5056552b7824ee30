// A list window with unsaved changes, then a list too large for the memory the process may use:
// opens the first list named on its command line and types into it, limits its address space
// to what it uses now and a little more, opens the second list, and writes on standard output
// whether that opened, whether the first window still holds its change, and what it was told.

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include <QApplication>
#include <QMessageBox>

#include "list_fixture.h"
#include "modal_answerer.h"
#include "pipelist/open_lists.h"
#include "pipelist/pipe_list_window.h"

namespace {

// Room for the window's own work, far less than the second list needs.
constexpr rlim_t kHeadroomBytes = rlim_t{128} << 20;

bool LimitAddressSpace() {
  unsigned long pages = 0;
  if (!(std::ifstream("/proc/self/statm") >> pages)) return false;
  const rlim_t limit =
      static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + kHeadroomBytes;
  const rlimit address{limit, limit};
  return ::setrlimit(RLIMIT_AS, &address) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("lavior-pipelist-test"));
  if (argc < 3) return 2;
  PipeListWindow* first = OpenListWindow(QString::fromLocal8Bit(argv[1]));
  if (first == nullptr) return 2;
  PipeListModel& model = first->Model();
  model.setData(model.index(0, ColumnNamed(model, "coolant_temp")), QStringLiteral("275"));
  if (!LimitAddressSpace()) return 3;
  QString told;
  ModalAnswerer answerer(QMessageBox::staticMetaObject, [&told](QWidget* widget) {
    auto* box = static_cast<QMessageBox*>(widget);
    told += box->text();
    box->accept();
  });
  const PipeListWindow* second = OpenListWindow(QString::fromLocal8Bit(argv[2]));
  const bool kept = OpenListWindows().contains(first) && first->isWindowModified() &&
                    Cell(first->Model(), 0, "coolant_temp") == "275";
  std::printf("opened=%d\nkept=%d\ntold=%s\n", second != nullptr, kept, told.toUtf8().constData());
  return 0;
}
