// A small window made of the same toolkit pieces the main window uses, for the accessibility
// bus test: a captioned edit box, a push button, a mode picture presented as a button, an option
// toggle presented as a question with its answer, and a result line that the picture renews.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

#include "toolkit/accessible_controls.h"
#include "toolkit/clickable_label.h"
#include "toolkit/copyable_text.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("lavior-accessibility-sample"));

  QWidget window;
  window.setWindowTitle(QStringLiteral("Образец"));
  window.resize(420, 260);

  auto* caption = new QLabel(QStringLiteral("Толщина &стены, мм"), &window);
  caption->setObjectName(QStringLiteral("Panel5"));
  caption->setGeometry(10, 10, 180, 24);
  auto* edit = new QLineEdit(QStringLiteral("120"), &window);
  edit->setObjectName(QStringLiteral("Edit5"));
  edit->setGeometry(200, 10, 100, 24);
  caption->setBuddy(edit);

  auto* button = new QPushButton(QStringLiteral("Расчет толщины тепловой изоляции"), &window);
  button->setObjectName(QStringLiteral("Button2"));
  button->setGeometry(10, 44, 300, 28);

  auto* picture = new ClickableLabel(&window);
  picture->setObjectName(QStringLiteral("Regim1"));
  picture->setGeometry(10, 82, 64, 48);
  QPixmap pixmap(64, 48);
  pixmap.fill(Qt::darkCyan);
  picture->setPixmap(pixmap);
  picture->setToolTip(QStringLiteral("Выбор типа расчета"));
  picture->SetKeyboardActivation(true);
  PresentAsButton(picture, QStringLiteral("Нормированная плотность теплового потока"));

  auto* toggle = new ClickableLabel(QStringLiteral("Объект\nтруба"), &window);
  toggle->setObjectName(QStringLiteral("Con_Lab"));
  toggle->setGeometry(90, 82, 120, 48);
  toggle->SetKeyboardActivation(true);
  PresentAsQuestion(toggle, QStringLiteral("Объект"));
  SetAnswer(toggle, QStringLiteral("труба"));

  auto* result = new QLabel(&window);
  result->setObjectName(QStringLiteral("Res_Pan"));
  result->setGeometry(10, 140, 400, 30);
  MakeTextCopyable(result);

  QObject::connect(picture, &ClickableLabel::clicked, result,
                   [result] { result->setText(QStringLiteral("Толщина изоляции 45 мм")); });
  QObject::connect(toggle, &ClickableLabel::clicked, toggle, [toggle] {
    const bool pipe = AnswerOf(toggle) != QStringLiteral("труба");
    toggle->setText(pipe ? QStringLiteral("Объект\nтруба") : QStringLiteral("Объект\nплоскость"));
    SetAnswer(toggle, pipe ? QStringLiteral("труба") : QStringLiteral("плоскость"));
  });

  window.show();
  return app.exec();
}
