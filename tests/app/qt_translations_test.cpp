// Qt's own dialogs speak Russian once start-up has run, whatever the locale of the session.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace {

QStringList ComboTexts(const QWidget& parent) {
  QStringList texts;
  for (const QComboBox* combo : parent.findChildren<QComboBox*>()) {
    for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
  }
  return texts;
}

}  // namespace

TEST(QtRussianTexts, PrintDialogTitleButtonsAndPdfPrinter) {
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer);
  dialog.show();  // the printer list is filled when the dialog is shown
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Печать"));
  const auto* buttons = dialog.findChild<QDialogButtonBox*>();
  ASSERT_NE(buttons, nullptr);
  EXPECT_EQ(buttons->button(QDialogButtonBox::Ok)->text(), QStringLiteral("&Печать"));
  EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Отмена"));
  EXPECT_TRUE(ComboTexts(dialog).contains(QStringLiteral("Печать в файл (PDF)")))
      << ComboTexts(dialog).join(", ").toStdString();
}

TEST(QtRussianTexts, MessageBoxKeepsItsOkButton) {
  // The information box has a single button "OK"; Qt's Russian catalogue leaves it so.
  QMessageBox box(QMessageBox::Information, QStringLiteral("Information"), QStringLiteral("Текст"),
                  QMessageBox::Ok);
  EXPECT_EQ(box.button(QMessageBox::Ok)->text(), QStringLiteral("OK"));
}
