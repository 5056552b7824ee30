/*
 * Finds the program's HTML help document and shows it in a single window with history and
 * printing. ShowHelpContents is the way in: it turns the help file name into a document path,
 * makes or reuses the viewer, loads the document and only then brings the window up. A document
 * that is not found or comes out empty ends in a message box instead. Inside the window the
 * browser keeps the history and drives the state of the back and forward buttons.
 */
#include "help_viewer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QShortcut>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "toolkit/message_box.h"

namespace {

constexpr const char* kViewerTitle = "Лавиор — методические указания";

QString HelpPrintFile(const QString& printFolder) {
  return QDir(printFolder).filePath(QStringLiteral("Лавиор-методические-указания.pdf"));
}

}  // namespace

HelpViewer::HelpViewer(const QString& printFolder, QWidget* parent)
    : QWidget(parent, Qt::Window),
      printFolder_(printFolder),
      browser_(new QTextBrowser(this)),
      back_(new QToolButton(this)),
      forward_(new QToolButton(this)) {
  setObjectName(QStringLiteral("HelpViewer"));
  setWindowTitle(QString::fromUtf8(kViewerTitle));
  setAttribute(Qt::WA_DeleteOnClose);
  resize(760, 620);

  auto* print = new QToolButton(this);
  back_->setText(QStringLiteral("Назад"));
  forward_->setText(QStringLiteral("Вперед"));
  print->setText(QStringLiteral("Печать"));
  back_->setObjectName(QStringLiteral("HelpBack"));
  forward_->setObjectName(QStringLiteral("HelpForward"));
  print->setObjectName(QStringLiteral("HelpPrint"));
  browser_->setObjectName(QStringLiteral("HelpBrowser"));
  browser_->setOpenExternalLinks(true);
  // There is no history yet; the browser's backwardAvailable and forwardAvailable signals enable
  // the buttons later.
  back_->setEnabled(false);
  forward_->setEnabled(false);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(back_);
  buttons->addWidget(forward_);
  buttons->addWidget(print);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(browser_);

  connect(back_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
  connect(forward_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
  connect(browser_, &QTextBrowser::backwardAvailable, back_, &QToolButton::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QToolButton::setEnabled);
  connect(print, &QToolButton::clicked, this, &HelpViewer::Print);

  // Esc and Ctrl+W close the viewer from anywhere in it, the browser included.
  for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
    auto* shortcut = new QShortcut(keys, this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, &QWidget::close);
  }
}

bool HelpViewer::OpenContents(const QString& documentPath) {
  browser_->setSource(QUrl::fromLocalFile(documentPath));
  // setSource returns no result, so an empty document is taken as a failed load; a file without
  // content counts as one too.
  return !browser_->document()->isEmpty();
}

void HelpViewer::Print() {
  QPrinter printer(QPrinter::HighResolution);
  // Set before the dialog opens, so that the PDF file is the starting choice and what the user
  // picks there comes after it.
  printer.setOutputFileName(HelpPrintFile(printFolder_));
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() != QDialog::Accepted) return;
  browser_->document()->print(&printer);
}

QString FindHelpDocument(const QString& helpFileName, const QStringList& folders) {
  // Only the last suffix is replaced and a folder in the name is dropped: "help/guide.v2.hlp" is
  // looked for as "guide.v2.html".
  const QString document = QFileInfo(helpFileName).completeBaseName() + QStringLiteral(".html");
  for (const QString& folder : folders) {
    const QString path = QDir(folder).filePath(document);
    if (QFileInfo(path).isFile()) return path;
  }
  return {};
}

QString ApplicationHelpFile() {
  const QCoreApplication* app = QCoreApplication::instance();
  // An unset property converts to an empty string, the same answer as having no application
  // object.
  return app != nullptr ? app->property("HelpFile").toString() : QString();
}

QStringList HelpFolders() {
  const QString programFolder = QCoreApplication::applicationDirPath();
  // The order matters, since FindHelpDocument takes the first match. For a program in /usr/bin the
  // second folder is /usr/share/lavior.
  return {programFolder, QDir(programFolder).filePath(QStringLiteral("../share/lavior"))};
}

void ShowHelpContents(QWidget* parent, const QString& helpFileName, const QString& printFolder) {
  const QString document = FindHelpDocument(helpFileName, HelpFolders());
  if (document.isEmpty()) {
    ShowInformationBox(parent,
                       QStringLiteral("Файл справки %1 не найден.\nОжидался документ %2 рядом с программой.")
                           .arg(helpFileName, QFileInfo(helpFileName).completeBaseName() + ".html"));
    return;
  }
  // One viewer at a time: asking for help again brings it to the front at the contents. It is a
  // window of its own that belongs to the asking window, so it does not outlive the program's
  // main window nor keep the program running once that is closed.
  static QPointer<HelpViewer> viewer;
  // Closing deletes the viewer and the QPointer then reads null, so the next request builds a new
  // one. While a viewer exists it keeps the parent and print folder it was made with.
  if (viewer == nullptr) viewer = new HelpViewer(printFolder, parent);
  if (!viewer->OpenContents(document)) {
    ShowInformationBox(parent, QStringLiteral("Файл справки %1 не удалось прочитать.").arg(document));
    viewer->close();
    return;
  }
  viewer->show();
  viewer->raise();
  viewer->activateWindow();
}
