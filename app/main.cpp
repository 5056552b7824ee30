// Start-up of Лавиор: the application object, the main window and the report form, the pipe
// lists named on the command line, the event loop, and exit code 0 in every way the loop ends.
// --help, --version and an unknown option are answered first, without a display.

#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include <QFile>

#include "app/command_line.h"
#include "app/lavior_application.h"
#include "fields/norms_location.h"
#include "pipelist/open_lists.h"
#include "report/report_form.h"
#include "toolkit/message_box.h"
#include "toolkit/user_settings.h"
#include "ui/main_window.h"

int main(int argc, char* argv[]) {
  if (const auto answered = AnswerCommandLine(argc, argv, std::cout, std::cerr)) return *answered;
  // Fixed pixel layout: fonts are sized as on a 96 dpi screen whatever the screen reports.
  QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
  // Qt is given its own options only: a list named "-reverse" is the user's file, not Qt's.
  std::vector<std::string> qtArguments = QtArgumentsOnCommandLine(argc, argv);
  std::vector<char*> qtArgv;
  for (std::string& argument : qtArguments) qtArgv.push_back(argument.data());
  qtArgv.push_back(nullptr);
  int qtArgc = static_cast<int>(qtArguments.size());
  LaviorApplication app(qtArgc, qtArgv.data());
  app.SetShowHint(true);
  try {
    app.SetUpLavior();
    TForm1 form1;  // Form1, created first, so it is the main window
    TForm2 form2;  // Form2, the report form: filled and printed, never shown
    form1.SetReportForm(&form2);
    form1.show();
    QStringList settingsSetAside;
    form1.StartWith(LoadUserSettings(&settingsSetAside), ProgramNormTables());
    if (!settingsSetAside.isEmpty()) ShowWarningBox(&form1, SettingsSetAsideText(settingsSetAside));
    // Lists a crash left unsaved first, then the lists named on the command line, in front of
    // the main window.
    OfferRecoveredLists(&form1);
    for (const std::string& file : ListFilesOnCommandLine(argc, argv)) OpenListWindow(QFile::decodeName(file.c_str()));
    app.exec();
  } catch (const std::exception& error) {
    LaviorApplication::ShowException(error);
  }
  return 0;
}
