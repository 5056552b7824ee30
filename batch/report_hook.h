#pragma once

#include <QGuiApplication>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <string>

#include "batch_job.h"

// Writes the report page of every understood row into a folder as 0001.pdf, 0002.pdf, ...
// The page renderer needs fonts, so the session holds a GUI application without a display.
class ReportSession {
 public:
  // A session for the folder, or nullptr and the reason when the folder cannot be written.
  static std::unique_ptr<ReportSession> Open(const std::string& folder, int& argc, char** argv,
                                             std::string& error);

  UnderstoodRowHook Hook() const;

 private:
  ReportSession(const QString& folder, int& argc, char** argv);

  QString folder_;
  std::unique_ptr<QTemporaryDir> runtimeFolder_;
  std::unique_ptr<QGuiApplication> application_;
};
