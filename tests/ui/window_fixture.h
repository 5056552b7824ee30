#pragma once

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QString>

#include "message_box_answerer.h"
#include "qt_printers.h"
#include "ui/main_window.h"
#include "ui/mode_screen.h"

// A fresh main window per test, driven through its real widgets found by name. Every message box
// is answered and recorded; a test names the boxes it expects, and a box it did not expect fails
// the test at its end. The title screen is ended at once, as its timer does after 8000 ms, unless
// a fixture keeps it.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  virtual bool KeepsTitleScreen() const { return false; }

  TForm1& Form() { return *form_; }
  CalcEngine& Engine() { return form_->Engine(); }

  template <class Control = QWidget>
  Control* Find(const QString& name) const {
    auto* control = form_->findChild<Control*>(name);
    EXPECT_NE(control, nullptr) << name.toStdString();
    return control;
  }
  QLabel* Panel(int slot) const { return Find<QLabel>(QStringLiteral("Panel%1").arg(slot)); }
  QLineEdit* Edit(int slot) const { return Find<QLineEdit>(QStringLiteral("Edit%1").arg(slot)); }
  QLabel* Label(const char* name) const { return Find<QLabel>(QString::fromUtf8(name)); }
  QComboBox* List(const char* name) const { return Find<QComboBox>(QString::fromUtf8(name)); }

  // The title timer fires, as it does 8000 ms after the window's first activation.
  void FireTitleTimer();

  // User actions.
  void ClickMode(int mode);
  void Click(QWidget* control);
  void Click(const char* name) { Click(Find(QString::fromUtf8(name))); }
  void TypeInto(int slot, const QString& text);       // replaces the field's text by typing
  void Choose(QComboBox* list, const QString& item);  // picks from the dropped-down list
  void PickDiameter(int slot, const QString& item);
  void PickSupplyTemperature(const QString& item);
  void Calculate() { Click("Button2"); }

  QString ResultLine() const { return Label("Res_Pan")->text(); }
  QString HintOf7() const { return Panel(slot::SurfaceTemp)->toolTip(); }

  // The boxes shown since the last check, in order, by text; then forgets them.
  void ExpectBoxes(const std::vector<QString>& texts);
  // Waits, at most five seconds, for a box the window shows from its event loop.
  bool WaitForBoxes(std::size_t count);
  std::vector<AnsweredBox> TakeBoxes();

 private:
  std::unique_ptr<TForm1> form_;
  std::unique_ptr<MessageBoxAnswerer> answerer_;
};

// "Толщина тепловой изоляции = <mm> мм" as the user reads it.
QString ResultLineFor(const char* millimetres);
