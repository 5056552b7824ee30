#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class QTextBrowser;
class QToolButton;

// Our help viewer: shows the help document of a help file name at its contents topic, with
// back and forward through the links followed, and printing.
class HelpViewer : public QWidget {
  Q_OBJECT

 public:
  // printFolder: where a print to a PDF file goes unless the user picks another place.
  explicit HelpViewer(const QString& printFolder, QWidget* parent = nullptr);

  // Loads the document and shows its contents (the top of the page).
  bool OpenContents(const QString& documentPath);

  QTextBrowser* Browser() const { return browser_; }

 private:
  void Print();

  QString printFolder_;
  QTextBrowser* browser_;
  QToolButton* back_;
  QToolButton* forward_;
};

// The HTML document that stands for a help file name ("Laviorhelp.hlp" → "Laviorhelp.html"),
// looked up in the folders given; "" when none has it.
QString FindHelpDocument(const QString& helpFileName, const QStringList& folders);

// Where the program looks for its help document: beside the program, then in its installed
// data folder.
QStringList HelpFolders();

// The help file named at start-up by the running application (its HelpFile property); "" when
// none was named.
QString ApplicationHelpFile();

// The help command: opens the viewer at the contents of the application's help file, or says
// in a message box that the document is missing.
void ShowHelpContents(QWidget* parent, const QString& helpFileName, const QString& printFolder);
