/*
 * Drives the window through mouse and key events, so that tests pass through the same handlers as
 * a user. SetUp shows the form before it attaches the answerer, and the answerer's record then
 * links the helpers: WaitForBoxes watches it grow, TakeBoxes and ExpectBoxes empty it, and
 * TearDown reports what remains as failures.
 */
#include "window_fixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTimer>
#include <QtTest/QTest>

void WindowTest::SetUp() {
  form_ = std::make_unique<TForm1>();
  form_->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
  answerer_ = std::make_unique<MessageBoxAnswerer>([this] { return ResultLine(); });
  if (!KeepsTitleScreen()) FireTitleTimer();
}

void WindowTest::FireTitleTimer() {
  auto* timer = form_->findChild<QTimer*>(QStringLiteral("Timer1"));
  ASSERT_NE(timer, nullptr);
  // The signal is invoked by name because QTimer::timeout is private to QTimer and cannot be
  // emitted from here.
  ASSERT_TRUE(QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection));
}

void WindowTest::TearDown() {
  for (const AnsweredBox& box : answerer_->Boxes()) {
    ADD_FAILURE() << "unexpected message box: " << box.text.toStdString();
  }
  for (QComboBox* list : form_->findChildren<QComboBox*>()) list->hidePopup();
  // The answerer goes first, since its callback reads the result line from the form.
  answerer_.reset();
  form_.reset();
}

void WindowTest::ClickMode(int mode) {
  Click(Find(QStringLiteral("Regim%1").arg(mode)));
}

void WindowTest::Click(QWidget* control) {
  // A failed ASSERT leaves only this helper; the calling test runs on.
  ASSERT_NE(control, nullptr);
  ASSERT_TRUE(control->isVisible()) << control->objectName().toStdString() << " is not on screen";
  QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
}

void WindowTest::TypeInto(int slot, const QString& text) {
  QLineEdit* edit = Edit(slot);
  ASSERT_TRUE(edit->isVisible()) << "Edit" << slot << " is not on screen";
  edit->setFocus();
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClicks(edit, text);
  // Catches characters the field refused or changed, for example through a validator or a
  // read-only state.
  ASSERT_EQ(edit->text(), text);
}

void WindowTest::Choose(QComboBox* list, const QString& item) {
  ASSERT_TRUE(list->isVisible()) << list->objectName().toStdString() << " is not shown";
  const int row = list->findText(item, Qt::MatchExactly | Qt::MatchCaseSensitive);
  ASSERT_GE(row, 0) << "no item '" << item.toStdString() << "' in " << list->objectName().toStdString();
  if (!list->view()->isVisible()) list->showPopup();
  // Setting the index only moves the highlight; the Return key after it makes the choice, as a
  // user would.
  list->view()->setCurrentIndex(list->model()->index(row, 0));
  QTest::keyClick(list->view(), Qt::Key_Return);
}

void WindowTest::PickDiameter(int slot, const QString& item) {
  // The click has to bring up the list, because Choose fails on a hidden one.
  Click(Edit(slot));
  Choose(List("DiaList"), item);
}

void WindowTest::PickSupplyTemperature(const QString& item) {
  Click(Edit(slot::SupplyTemp));
  Choose(List("TempList"), item);
}

std::vector<AnsweredBox> WindowTest::TakeBoxes() {
  std::vector<AnsweredBox> boxes = answerer_->Boxes();
  answerer_->Clear();
  return boxes;
}

bool WindowTest::WaitForBoxes(std::size_t count) {
  // Counts the boxes since the record was last emptied, and returns as soon as there are enough.
  return QTest::qWaitFor([&] { return answerer_->Boxes().size() >= count; }, 5000);
}

void WindowTest::ExpectBoxes(const std::vector<QString>& texts) {
  std::vector<QString> shown;
  // The record is emptied even if the comparison fails, so TearDown does not report these boxes
  // again.
  for (const AnsweredBox& box : TakeBoxes()) shown.push_back(box.text);
  EXPECT_EQ(shown, texts);
}

QString ResultLineFor(const char* millimetres) {
  return QStringLiteral("Толщина тепловой изоляции = %1 мм").arg(QString::fromUtf8(millimetres));
}
