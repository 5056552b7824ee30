#pragma once

#include <QApplication>
#include <QString>

#include <exception>

// The application object of Лавиор. Beside what QApplication does it keeps the help file name
// for the help command, switches hints (tooltips) on or off for the whole application, and
// catches a std::exception that escapes an event handler: the exception's message is shown
// and the event loop ends with exit code 0.
class LaviorApplication : public QApplication {
  Q_OBJECT
  Q_PROPERTY(QString HelpFile READ HelpFile WRITE SetHelpFile)
  Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint)

 public:
  LaviorApplication(int& argc, char** argv);

  // Title, help file, Qt's Russian texts and the window font: what start-up sets before the
  // first window exists.
  void SetUpLavior();

  QString HelpFile() const { return helpFile_; }
  void SetHelpFile(const QString& fileName) { helpFile_ = fileName; }

  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool show) { showHint_ = show; }

  // The application's standard display of an exception.
  static void ShowException(const std::exception& error);

  bool notify(QObject* receiver, QEvent* event) override;

 private:
  QString helpFile_;
  bool showHint_ = false;
};
