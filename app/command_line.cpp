#include "app/command_line.h"

#include <ostream>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kUsage =
    "lavior — расчет толщины тепловой изоляции из минераловатных матов ЛАВИОР\n"
    "lavior — insulation thickness with ЛАВИОР mineral-wool mats\n"
    "\n"
    "Использование / Usage:\n"
    "  lavior              открыть окно программы / open the program's window\n"
    "  lavior ФАЙЛ.csv     открыть ведомость (CSV или XLSX) / open a pipe list (CSV or XLSX)\n"
    "  lavior --help       эта справка / this help\n"
    "  lavior --version    версия программы / the program's version\n"
    "\n"
    "Методические указания открываются из меню программы; пакетный расчет\n"
    "списка трубопроводов: lavior-calc --help.\n"
    "The methodical guidelines open from the program's menu; to compute a list of\n"
    "pipelines at once see lavior-calc --help.\n";

}  // namespace

std::optional<int> AnswerCommandLine(int argc, const char* const* argv, std::ostream& out) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg(argv[i]);
    if (arg == "--help" || arg == "-h") {
      out << kUsage;
      return 0;
    }
    if (arg == "--version") {
      out << "lavior " << LAVIOR_VERSION << '\n';
      return 0;
    }
  }
  return std::nullopt;
}

std::vector<std::string> ListFilesOnCommandLine(int argc, const char* const* argv) {
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg(argv[i]);
    if (!arg.empty() && !arg.starts_with('-')) files.emplace_back(arg);
  }
  return files;
}
