// The window's side of a calculation: the calculate button, the result line and the message box.

#include <QLabel>

#include "toolkit/edit_box.h"
#include "toolkit/message_box.h"
#include "ui/main_window.h"

// The slot must be one that CreateFields has filled, since the pointer is used unchecked.
std::string TForm1::FieldText(int slot) const {
  return EditOf[static_cast<std::size_t>(slot)]->text().toStdString();
}

void TForm1::SetFieldText(int slot, const std::string& text) {
  EditOf[static_cast<std::size_t>(slot)]->setText(QString::fromStdString(text));
}

// The calculation reaches the fields only through these two callbacks, by slot number, so it needs
// no knowledge of the widgets.
void TForm1::Button2Click() {
  CalculateCommand(
      engine_, formats_, [this](int slot) { return FieldText(slot); },
      [this](int slot, const std::string& text) { SetFieldText(slot, text); }, *this);
}

void TForm1::ShowThickness(double thickness) {
  Res_Pan->setText(QString::fromStdString(ThicknessLine(thickness)));
}

// The dialog's parent is this window.
void TForm1::InfoBox(const std::string& text) {
  ShowInformationBox(this, QString::fromStdString(text));
}
