#include "ui/main_window.h"

#include <algorithm>

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QTimer>

#include "fields/input_slots.h"
#include "fields/report_values.h"
#include "pipelist/open_lists.h"
#include "report/calculation_page.h"
#include "report/printer_setup.h"
#include "report/report_form.h"
#include "report/report_printer.h"
#include "toolkit/accessible_controls.h"
#include "toolkit/focus_ring.h"
#include "toolkit/help_viewer.h"
#include "toolkit/message_box.h"
#include "toolkit/process_exit.h"
#include "ui/calc_record_dialog.h"
#include "ui/design_settings_dialog.h"
#include "ui/enter_clicks.h"
#include "ui/info_pages.h"
#include "ui/main_menu.h"
#include "ui/mode_screen.h"
#include "ui/selection_while_focused.h"
#include "ui/title_screen.h"
#include "ui/window_decoration.h"
#include "ui/window_style.h"

namespace {

constexpr int kClientWidth = 792;
constexpr int kClientHeight = 573;

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
  NameControl(this, "Form1");
  setWindowTitle(QStringLiteral("Программа тепловых расчетов"));
  setFixedSize(kClientWidth, kClientHeight);
  QPalette ground = palette();
  ground.setColor(QPalette::Window, ground.color(QPalette::Button));  // button face
  setPalette(ground);
  setAutoFillBackground(true);
  PresentWithoutDecorations(this);

  decoration_ = new WindowDecoration(this);
  menu_ = new MainMenu(this);
  title_ = new TitleScreen(this);
  modeScreen_ = new ModeScreen(this, engine_, *this);
  pages_ = new InfoPages(this);
  new FocusRing(this);
  Connect();
  SetTabOrder();
}

void TForm1::SetTabOrder() {
  QList<QWidget*> stops = menu_->PictureTabStops();
  stops += modeScreen_->TabStops();
  stops += pages_->TabStops();
  stops += menu_->ItemTabStops();
  for (qsizetype i = 1; i < stops.size(); ++i) setTabOrder(stops[i - 1], stops[i]);
  tabStops_ = stops;
  for (QWidget* stop : stops) {
    if (auto* button = qobject_cast<QAbstractButton*>(stop)) ClickOnEnter(button);
  }
}

namespace {

// A stop Tab can reach now. The result line takes no focus at rest (see SelectableWhileFocused),
// so it counts by being shown.
bool Reachable(const QWidget* stop) {
  if (!stop->isVisible() || !stop->isEnabled()) return false;
  return (stop->focusPolicy() & Qt::TabFocus) != 0 || IsSelectableWhileFocused(stop);
}

}  // namespace

// Tab walks the window's own list of stops, from the one that has the focus (from the start
// when the window itself has it); a control outside the list moves as Qt moves it.
bool TForm1::focusNextPrevChild(bool next) {
  QWidget* current = focusWidget();
  const qsizetype at = current == nullptr || current == this ? -1 : tabStops_.indexOf(current);
  if (at < 0 && current != nullptr && current != this) return QWidget::focusNextPrevChild(next);
  const qsizetype count = tabStops_.size();
  for (qsizetype step = 1; step <= count; ++step) {
    const qsizetype start = at < 0 ? (next ? -1 : count) : at;
    QWidget* stop = tabStops_[((start + (next ? step : -step)) % count + count) % count];
    if (!Reachable(stop)) continue;
    if (auto* label = qobject_cast<QLabel*>(stop); label != nullptr && IsSelectableWhileFocused(label)) {
      FocusSelectable(label, next);
    } else {
      stop->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    }
    return true;
  }
  return QWidget::focusNextPrevChild(next);
}

template <class Change>
void TForm1::KeepingFocus(Change change) {
  QPointer<QWidget> focused = focusWidget();
  setFocus(Qt::OtherFocusReason);
  change();
  if (focused != nullptr && focused != this && focused->isVisible()) focused->setFocus(Qt::OtherFocusReason);
}

void TForm1::Connect() {
  connect(title_, &TitleScreen::ended, this, [this] {
    menu_->ShowAfterTitle();
    decoration_->ShowBrandStrip();
  });
  connect(decoration_, &WindowDecoration::backgroundHovered, menu_, &MainMenu::EndHighlight);
  connect(menu_, &MainMenu::modeChosen, this, &TForm1::RegimClick);
  connect(menu_, &MainMenu::pageChosen, this, &TForm1::PageLabelClick);
  connect(menu_, &MainMenu::helpChosen, this, &TForm1::Label5Click);
  connect(menu_, &MainMenu::exitChosen, this, &TForm1::Label4Click);
  connect(menu_, &MainMenu::workAreaChosenByKey, this, &TForm1::FocusWorkArea);
  connect(modeScreen_, &ModeScreen::printRequested, this, &TForm1::RepButtonClick);
  connect(modeScreen_, &ModeScreen::recordRequested, this, &TForm1::RecordButtonClick);
  // The pipe list opens from the button and, from anywhere in the window, Ctrl+L.
  connect(modeScreen_, &ModeScreen::listRequested, this, [] { OpenNewListWindow(); });
  auto* listKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), this);
  listKey->setObjectName(QStringLiteral("ListShortcut"));
  connect(listKey, &QShortcut::activated, this, [] { OpenNewListWindow(); });
  auto* recordKey = new QShortcut(QKeySequence(Qt::Key_F2), this);
  connect(recordKey, &QShortcut::activated, this, [this] {
    if (modeScreen_->IsShown()) RecordButtonClick();
  });
  connect(modeScreen_, &ModeScreen::settingsRequested, this, &TForm1::SettingsButtonClick);
  auto* settingsKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma), this);
  connect(settingsKey, &QShortcut::activated, this, [this] {
    if (modeScreen_->IsShown()) SettingsButtonClick();
  });
}

void TForm1::StartWith(const DesignSettings& settings, Sp61Norms tables) {
  normTables_ = std::move(tables);
  engine_.SetNormTables(&normTables_);
  ApplySettings(settings);
  if (normTables_.messages.empty()) return;
  QString text = QStringLiteral("Таблицы норм СП 61.13330.2012:");
  for (const std::string& message : normTables_.messages)
    text += QLatin1Char('\n') + QString::fromStdString(message);
  // Told once the window stands, from the event loop.
  QTimer::singleShot(0, this, [this, text] { ShowInformationBox(this, text); });
}

void TForm1::ApplySettings(const DesignSettings& settings) {
  if (settings == engine_.Settings()) return;
  engine_.SetDesignSettings(settings);
  if (modeScreen_->IsShown()) modeScreen_->ShowDesign();
}

bool TForm1::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) title_->FormActivate();
  return QWidget::event(event);
}

void TForm1::showEvent(QShowEvent* event) {
  if (!centred_ && screen() != nullptr) {
    centred_ = true;
    QRect frame(QPoint(0, 0), frameGeometry().size());  // the whole window, frame included
    frame.moveCenter(screen()->availableGeometry().center());
    move(frame.topLeft());
  }
  QWidget::showEvent(event);
  // The window holds the focus until the user moves it, so that no control shows a focus it
  // was not given; Tab then starts at the first control.
  if (focusWidget() == nullptr) setFocus(Qt::OtherFocusReason);
  // Where the platform does not activate windows the title must still start, before the
  // first paint; it starts only once.
  title_->FormActivate();
}

// Nothing else happens on a mode change: no input is read, no flag or value is reset.
void TForm1::RegimClick(int mode) {
  engine_.CurMode = mode;
  menu_->ShowCurrentMode(mode);
  KeepingFocus([this] {
    pages_->HideAll();
    modeScreen_->Setup();
  });
  SetTabOrder();
}

// The current mode and its values stay; a mode picture brings its screen back.
void TForm1::PageLabelClick(int page, const QString& heading) {
  KeepingFocus([this, page] {
    modeScreen_->Hide();
    pages_->Show(page);
  });
  modeScreen_->SetHeading(heading);
}

void TForm1::FocusWorkArea() {
  if (modeScreen_->IsShown()) {
    modeScreen_->FocusFirstField();
  } else {
    pages_->FocusShown();
  }
}

void TForm1::Label5Click() {
  ShowHelpContents(this, ApplicationHelpFile(), DefaultPrintFolder());
}

void TForm1::Label4Click() {
  EndProcessNow();
}

void TForm1::RepButtonClick() {
  if (Form2 == nullptr) return;
  FillCalculationPage(ReportValuesOf(engine_), engine_.CalculatedDesign(engine_.CurMode),
                      engine_.Settings().organisation, Form2->QuickRep1);
  PrintReportWithDialog(this, Form2->QuickRep1, engine_.CurMode);
}

void TForm1::RecordButtonClick() {
  CalcRecordDialog dialog(engine_, engine_.CurMode, this);
  dialog.exec();
}

void TForm1::SettingsButtonClick() {
  // The defaults of the coefficients as mode 1's inputs stand now.
  const auto mode = static_cast<std::size_t>(kFirstMode);
  const CalcInputs placement =
      InputsFromSet(kFirstMode, engine_.ParamSet[mode], engine_.IsPipe[mode], engine_.Indoor[mode],
                    engine_.MetalCover[mode], engine_.LongService[mode]);
  DesignSettingsDialog dialog(engine_.Settings(), std::get<NormLossInputs>(placement), this);
  if (dialog.exec() == QDialog::Accepted) ApplySettings(dialog.Settings());
}

void TForm1::ShowThickness(double thickness) {
  modeScreen_->ShowThickness(thickness);
}

void TForm1::InfoBox(const std::string& text) {
  modeScreen_->NoteMessage(QString::fromStdString(text));
  ShowInformationBox(this, QString::fromStdString(text));
}
