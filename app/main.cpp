// Start-up of Лавиор: the application object, the main window and the report form, the pipe
// lists named on the command line, the event loop, and exit code 0 in every way the loop ends.
// --help and --version are answered first, without a display.

#include <exception>
#include <iostream>
#include <string>

#include <QFile>

#include "app/command_line.h"
#include "app/lavior_application.h"
#include "fields/norms_location.h"
#include "pipelist/open_lists.h"
#include "report/report_form.h"
#include "ui/main_window.h"
#include "toolkit/user_settings.h"

int main(int argc, char* argv[]) {
  if (const auto answered = AnswerCommandLine(argc, argv, std::cout)) return *answered;
  // Fixed pixel layout: fonts are sized as on a 96 dpi screen whatever the screen reports.
  QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
  LaviorApplication app(argc, argv);
  app.SetShowHint(true);
  try {
    app.SetUpLavior();
    TForm1 form1;  // Form1, created first, so it is the main window
    TForm2 form2;  // Form2, the report form: filled and printed, never shown
    form1.SetReportForm(&form2);
    form1.show();
    form1.StartWith(LoadUserSettings(), ProgramNormTables());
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
