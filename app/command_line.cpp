/*
 * Reads the program's arguments in three separate passes over the same argv, none of which keeps
 * state for another. The first pass either answers the command line with an exit code or lets
 * start-up go on; the other two split what remains into Qt's own arguments and the files to open.
 * All of them share one table of Qt options and the "--" marker, and they must agree on which
 * argument is an option's value. If one pass stopped skipping such a value, "fusion" in "-style
 * fusion" would be opened as a file.
 */
#include "app/command_line.h"

#include <array>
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
    "  lavior -- -ФАЙЛ.csv открыть файл, имя которого начинается с «-» / a file named with a leading '-'\n"
    "  lavior --help       эта справка / this help\n"
    "  lavior --version    версия программы / the program's version\n"
    "\n"
    "Методические указания открываются из меню программы; пакетный расчет\n"
    "списка трубопроводов: lavior-calc --help.\n"
    "The methodical guidelines open from the program's menu; to compute a list of\n"
    "pipelines at once see lavior-calc --help.\n";

constexpr std::string_view kEndOfOptions = "--";

struct QtOption {
  std::string_view name;
  bool takesValue;
};

// The options QApplication reads from its command line (QGuiApplication's and QApplication's,
// and those of the X11 platform), as Qt's documentation lists them.
constexpr std::array<QtOption, 17> kQtOptions = {{
    {"-platform", true},
    {"-platformpluginpath", true},
    {"-platformtheme", true},
    {"-plugin", true},
    {"-qwindowgeometry", true},
    {"-qwindowicon", true},
    {"-qwindowtitle", true},
    {"-session", true},
    {"-style", true},
    {"-stylesheet", true},
    {"-display", true},
    {"-geometry", true},
    {"-reverse", false},
    {"-widgetcount", false},
    {"-nograb", false},
    {"-dograb", false},
    {"-sync", false},
}};

// The Qt option the argument is ("-style" and "-style=fusion" alike), or null.
const QtOption* QtOptionOf(std::string_view arg) {
  for (const QtOption& option : kQtOptions) {
    if (arg == option.name) return &option;
    // The character after the name decides the match, because one option's name can begin
    // another's: "-stylesheet" starts with "-style" but has "s" where "=" is needed, so it goes on
    // to its own row. The size test comes first so that the index stays inside the argument.
    if (option.takesValue && arg.starts_with(option.name) && arg.size() > option.name.size() &&
        arg[option.name.size()] == '=') {
      return &option;
    }
  }
  return nullptr;
}

// Whether the Qt option takes the next argument as its value ("-style fusion", not "-style=fusion").
bool TakesNextArgument(const QtOption& option, std::string_view arg) {
  return option.takesValue && arg == option.name;
}

bool IsOption(std::string_view arg) {
  // A lone "-" is too short to be an option, so ListFilesOnCommandLine takes it as a file name.
  return arg.size() > 1 && arg.starts_with('-');
}

}  // namespace

std::optional<int> AnswerCommandLine(int argc, const char* const* argv, std::ostream& out,
                                     std::ostream& err) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg(argv[i]);
    if (arg == kEndOfOptions) break;
    // The first argument that calls for an answer wins: "--help --bogus" prints the help and
    // returns 0, while "--bogus --help" returns 2.
    if (arg == "--help" || arg == "-h") {
      out << kUsage;
      return 0;
    }
    if (arg == "--version") {
      out << "lavior " << LAVIOR_VERSION << '\n';
      return 0;
    }
    if (const QtOption* option = QtOptionOf(arg)) {
      // The value is stepped over unread, so "-style --help" prints no help. When the value is
      // missing, i passes argc and the loop simply ends.
      if (TakesNextArgument(*option, arg)) ++i;
      continue;
    }
    if (IsOption(arg)) {
      err << "lavior: неизвестный параметр «" << arg << "» / unknown option '" << arg << "'\n"
          << "lavior --help — справка / usage\n";
      return 2;
    }
  }
  return std::nullopt;
}

std::vector<std::string> QtArgumentsOnCommandLine(int argc, const char* const* argv) {
  std::vector<std::string> arguments;
  if (argc > 0) arguments.emplace_back(argv[0]);
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg(argv[i]);
    if (arg == kEndOfOptions) break;
    const QtOption* option = QtOptionOf(arg);
    if (option == nullptr) continue;
    arguments.emplace_back(arg);
    // The bound keeps a value option that comes last from reading past the arguments; it is then
    // passed on alone. A "--" in the value's place counts as the value here, as it does in the
    // other two passes.
    if (TakesNextArgument(*option, arg) && i + 1 < argc) arguments.emplace_back(argv[++i]);
  }
  return arguments;
}

std::vector<std::string> ListFilesOnCommandLine(int argc, const char* const* argv) {
  std::vector<std::string> files;
  bool options = true;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg(argv[i]);
    // Only the first "--" is a marker. A second one meets options == false and is listed as a
    // file.
    if (options && arg == kEndOfOptions) {
      options = false;
    } else if (!options) {
      files.emplace_back(arg);
    } else if (const QtOption* option = QtOptionOf(arg)) {
      if (TakesNextArgument(*option, arg)) ++i;
    } else if (!arg.empty() && !IsOption(arg)) {
      files.emplace_back(arg);
    }
  }
  return files;
}
