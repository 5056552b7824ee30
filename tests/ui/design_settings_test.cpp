// «Параметры»: the dialog (Ctrl+, and its button), its settings kept in the INI file, the design
// line in the strip under the result line, the tables' messages at start, and what the record and
// the report print of it all.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <fstream>

#include "engine/sp61_norms.h"
#include "modal_answerer.h"
#include "print_dialog_answers.h"
#include "report/report_form.h"
#include "ui/calc_record_dialog.h"
#include "ui/design_settings_dialog.h"
#include "toolkit/user_settings.h"
#include "window_fixture.h"

namespace {

class SettingsTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    QFile::remove(UserSettingsFile());
    Form().SetReportForm(&form2_);
  }
  void TearDown() override {
    QFile::remove(UserSettingsFile());
    WindowTest::TearDown();
  }

  // Opens the dialog by Ctrl+, and lets act work in it; act must close it.
  void OpenSettings(const std::function<void(QWidget* dialog)>& act) {
    ModalAnswerer answerer(DesignSettingsDialog::staticMetaObject, act);
    Form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form()));
    QTest::keyClick(&Form(), Qt::Key_Comma, Qt::ControlModifier);
    EXPECT_EQ(answerer.answeredCount(), 1) << "the settings dialog did not open";
  }

  template <class Control = QWidget>
  static Control* In(QWidget* dialog, const char* name) {
    auto* control = dialog->findChild<Control*>(QString::fromUtf8(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
  }
  // Replaces the text as typing does (the test's key events carry Latin letters only).
  static void Type(QWidget* dialog, const char* name, const QString& text) {
    auto* edit = In<QLineEdit>(dialog, name);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    edit->insert(text);
  }
  static void Press(QWidget* dialog, const char* name) {
    QTest::mouseClick(In(dialog, name), Qt::LeftButton);
  }

  // The README's first example: a pipe of 108 mm at 350 °C in air at 20 °C, outdoors, up to
  // 5000 h a year.
  void CalculateTheFirstExample() {
    ClickMode(1);
    Click("Con_Lab");
    PickDiameter(slot::PipeDiameter, QStringLiteral("108"));
    Calculate();
  }
  QString DesignLine() const { return Label("DesignLab")->toolTip(); }

  // The window with the shipped SP 61 tables, as the program starts with them.
  void StartUnderSp61() {
    DesignSettings settings;
    settings.norms.base = NormBase::Sp61;
    Form().StartWith(settings, LoadSp61Norms(LAVIOR_NORMS_DIR, ""));
  }

  TForm2 form2_;
};

DesignSettings TypedSettings() {
  DesignSettings settings;
  settings.norms = {NormBase::Sp61, 1.1, std::nullopt, 0.98, 0.95};
  settings.compaction = 1.15;
  settings.stockThicknessesMm = {50, 60, 80, 100};
  settings.equalLayers = true;
  settings.surfaceLimits.indoors = 40.0;
  settings.organisation = {"ООО «Теплопроект»", "г. Казань, ул. Лесная, 5", "Петров П. П.", "Котельная №2"};
  return settings;
}

TEST_F(SettingsTest, WhatIsConfirmedIsSavedReadBackAndShownAgainAndDefaultsKeepTheOrganisation) {
  ClickMode(1);
  OpenSettings([](QWidget* dialog) {
    In<QComboBox>(dialog, "NormBaseBox")->setCurrentIndex(1);  // СП 61.13330.2012
    In<QCheckBox>(dialog, "SupportsDefault")->setChecked(false);
    Type(dialog, "SupportsEdit", QStringLiteral("1,1"));
    In<QCheckBox>(dialog, "RegionDefault")->setChecked(false);
    Type(dialog, "RegionEdit", QStringLiteral("0.98"));
    In<QCheckBox>(dialog, "ChannelRegionDefault")->setChecked(false);
    Type(dialog, "ChannelRegionEdit", QStringLiteral("0,95"));
    Type(dialog, "CompactionEdit", QStringLiteral("1,15"));
    Type(dialog, "StockEdit", QStringLiteral("50 60  80 100"));
    In<QCheckBox>(dialog, "EqualLayersBox")->setChecked(true);
    Type(dialog, "LimitIndoorsEdit", QStringLiteral("40"));
    Type(dialog, "OrganisationEdit", QStringLiteral("ООО «Теплопроект»"));
    Type(dialog, "AddressEdit", QStringLiteral("г. Казань, ул. Лесная, 5"));
    Type(dialog, "EngineerEdit", QStringLiteral(" Петров П. П. "));
    Type(dialog, "ProjectEdit", QStringLiteral("Котельная №2"));
    Press(dialog, "SettingsOk");
  });
  const DesignSettings typed = TypedSettings();
  EXPECT_EQ(Engine().Settings(), typed);
  EXPECT_EQ(LoadUserSettings(), typed);
  EXPECT_TRUE(QFile::exists(UserSettingsFile()));
  EXPECT_FALSE(UserSettingsFile().startsWith(QDir::homePath() + QStringLiteral("/.config/")))
      << UserSettingsFile().toStdString();

  // Shown again as saved; α stays the default, the value the code gives mode 1's flat surface
  // outdoors (Table В.2: 35).
  OpenSettings([](QWidget* dialog) {
    EXPECT_EQ(In<QComboBox>(dialog, "NormBaseBox")->currentIndex(), 1);
    EXPECT_FALSE(In<QCheckBox>(dialog, "SupportsDefault")->isChecked());
    EXPECT_EQ(In<QLineEdit>(dialog, "SupportsEdit")->text(), QStringLiteral("1,1"));
    EXPECT_TRUE(In<QCheckBox>(dialog, "AlphaDefault")->isChecked());
    EXPECT_FALSE(In<QLineEdit>(dialog, "AlphaEdit")->isEnabled());
    EXPECT_EQ(In<QLineEdit>(dialog, "AlphaEdit")->text(), QStringLiteral("35"));
    EXPECT_EQ(In<QLineEdit>(dialog, "StockEdit")->text(), QStringLiteral("50 60 80 100"));
    EXPECT_TRUE(In<QCheckBox>(dialog, "EqualLayersBox")->isChecked());
    EXPECT_EQ(In<QLineEdit>(dialog, "ChannelRegionEdit")->text(), QStringLiteral("0,95"));
    EXPECT_EQ(In<QLineEdit>(dialog, "LimitIndoorsEdit")->text(), QStringLiteral("40"));
    EXPECT_EQ(In<QLineEdit>(dialog, "LimitOutdoorsEdit")->text(), QStringLiteral("60"));
    EXPECT_EQ(In<QLineEdit>(dialog, "AddressEdit")->text(), QStringLiteral("г. Казань, ул. Лесная, 5"));
    Press(dialog, "SettingsDefaults");
    Press(dialog, "SettingsOk");
  });
  DesignSettings defaults;
  defaults.organisation = typed.organisation;
  EXPECT_EQ(LoadUserSettings(), defaults);
  EXPECT_EQ(Engine().Settings(), defaults);
}

// A hand-edited settings file was once taken without a word: each value the dialog would not
// take is the default, or the text without its control characters, and is named with its key
// and why, to be said once at start.
TEST_F(SettingsTest, HandEditedValuesTheDialogWouldNotTakeAreNamedAndLeftAtTheirDefaults) {
  ASSERT_TRUE(QDir().mkpath(QFileInfo(UserSettingsFile()).path()));
  {
    std::ofstream file(UserSettingsFile().toStdString(), std::ios::binary);
    file << "[norms]\nbase=sp62\nk_supports=5\nalpha=abc\nk_region=0.98\n"
            "[product]\ncompaction=1.2\nstock_mm=60 50\n"
            "[organisation]\nname=ООО\x01Рога\nproject=Котельная\n";
  }
  QStringList setAside;
  const DesignSettings loaded = LoadUserSettings(&setAside);
  EXPECT_EQ(setAside,
            (QStringList{
                QStringLiteral("norms/base: «sp62» — не snip и не sp61; нормы — snip"),
                QStringLiteral("norms/k_supports: Значение K (потери через опоры) должно быть от 1 до "
                               "2, введено «5»."),
                QStringLiteral("norms/alpha: Значение «abc» для α (теплоотдача наружной поверхности) "
                               "— не число. Введите число, например 1,2."),
                QStringLiteral("product/stock_mm: Толщины изделия должны возрастать: 50 мм стоит "
                               "после 60 мм."),
                QStringLiteral("organisation/name: управляющие символы убраны из текста"),
            }));
  DesignSettings expected;
  expected.norms.regionFactor = 0.98;
  expected.compaction = 1.2;
  expected.organisation.organisation = "ОООРога";
  expected.organisation.project = "Котельная";
  EXPECT_EQ(loaded, expected);
  EXPECT_TRUE(SettingsSetAsideText(setAside).startsWith(
      QStringLiteral("Не все значения из файла параметров «%1» приняты").arg(UserSettingsFile())));
  // A file the dialog wrote has nothing to say.
  QStringList none;
  ASSERT_TRUE(SaveUserSettings(loaded));
  EXPECT_EQ(LoadUserSettings(&none), loaded);
  EXPECT_TRUE(none.isEmpty()) << none.join(QLatin1Char('\n')).toStdString();
}

TEST_F(SettingsTest, CancelChangesNothing) {
  ClickMode(2);
  OpenSettings([](QWidget* dialog) {
    Type(dialog, "CompactionEdit", QStringLiteral("1,4"));
    Press(dialog, "SettingsCancel");
  });
  EXPECT_EQ(Engine().Settings(), DesignSettings{});
  EXPECT_FALSE(QFile::exists(UserSettingsFile()));
}

struct InvalidEntry {
  const char* field;
  const char* text;
  const char* message;
};

const InvalidEntry kInvalidEntries[] = {
    {"CompactionEdit", "1,2,3",
     "Значение «1,2,3» для K c (коэффициент уплотнения) — не число. Введите число, например 1,2.\n"
     "Параметры не сохранены."},
    {"CompactionEdit", "0,8",
     "Значение K c (коэффициент уплотнения) должно быть от 1 до 3, введено «0,8».\nПараметры не сохранены."},
    {"StockEdit", "60 50",
     "Толщины изделия должны возрастать: 50 мм стоит после 60 мм.\nПараметры не сохранены."},
    {"SupportsEdit", "2,5",
     "Значение K (потери через опоры) должно быть от 1 до 2, введено «2,5».\nПараметры не сохранены."},
};

// An entry that cannot be used is named, the dialog stays open on it, and nothing is saved.
TEST_F(SettingsTest, AnInvalidEntryIsRefusedWithItsReasonAndNothingIsSaved) {
  ClickMode(1);
  for (const InvalidEntry& entry : kInvalidEntries) {
    SCOPED_TRACE(entry.text);
    OpenSettings([&](QWidget* dialog) {
      In<QComboBox>(dialog, "NormBaseBox")->setCurrentIndex(1);
      In<QCheckBox>(dialog, "SupportsDefault")->setChecked(false);
      Type(dialog, "SupportsEdit", QStringLiteral("1,1"));
      Type(dialog, entry.field, QString::fromUtf8(entry.text));
      Press(dialog, "SettingsOk");
      ExpectBoxes({QString::fromUtf8(entry.message)});
      EXPECT_TRUE(dialog->isVisible());
      EXPECT_EQ(dialog->focusWidget(), In(dialog, entry.field));
      Press(dialog, "SettingsCancel");
    });
    EXPECT_FALSE(QFile::exists(UserSettingsFile()));
    EXPECT_EQ(Engine().Settings(), DesignSettings{});
  }
}

// Under the default settings the design line is the only thing added: the result, the fields
// and the record's calculation stay as they were. Hand calculation of both lines: see
// tests/fields/design_settings_test.cpp and the help document.
TEST_F(SettingsTest, TheDesignLineOfTheFirstExampleUnderBothNormBases) {
  CalculateTheFirstExample();
  ASSERT_EQ(ResultLine(), ResultLineFor("93,7"));
  EXPECT_EQ(DesignLine(), QStringLiteral("К заказу: 120 мм; q = 140 Вт/м ≤ 146"));
  EXPECT_TRUE(Label("DesignLab")->isVisible());
  EXPECT_FALSE(Label("NormBaseLab")->isVisible());

  // Details of the organisation change no order.
  DesignSettings named;
  named.organisation.organisation = "ООО «Теплопроект»";
  Form().ApplySettings(named);
  EXPECT_EQ(DesignLine(), QStringLiteral("К заказу: 120 мм; q = 140 Вт/м ≤ 146"));

  StartUnderSp61();
  EXPECT_EQ(DesignLine(), QStringLiteral("Параметры изменены — повторите расчет"));
  EXPECT_EQ(ResultLine(), ResultLineFor("93,7")) << "new settings leave the last result as it was";
  EXPECT_TRUE(Label("NormBaseLab")->isVisible());
  EXPECT_EQ(Label("NormBaseLab")->text(), QStringLiteral("Нормы: СП 61"));
  Calculate();
  EXPECT_EQ(ResultLine(), ResultLineFor("138,4"));
  EXPECT_EQ(DesignLine(), QStringLiteral("К заказу: 2 слоя: 120 + 50 мм; q = 137 Вт/м ≤ 139"));
  EXPECT_EQ(Label("DesignLab")->text(), DesignLine()) << "the line fits the strip whole";

  // The norm base belongs to modes 1 and 5: another mode's screen does not name it.
  ClickMode(3);
  EXPECT_FALSE(Label("NormBaseLab")->isVisible());
  EXPECT_FALSE(Label("DesignLab")->isVisible()) << "mode 3 has not been calculated";
  ClickMode(5);
  Calculate();
  ExpectBoxes({QStringLiteral("Ширина канала недостаточна")});  // the default channel, 0,555 m
  EXPECT_TRUE(Label("NormBaseLab")->isVisible());
  EXPECT_TRUE(DesignLine().startsWith(QStringLiteral("К заказу: 2 трубы × "))) << DesignLine().toStdString();
}

// The strip holds the three small buttons from the right, the norm base and the design line;
// nothing there overlaps another control or leaves the window, and the texts fit their boxes at
// the window's scale.
TEST_F(SettingsTest, TheStripUnderTheResultLineHoldsItsControlsWithoutOverlap) {
  StartUnderSp61();
  CalculateTheFirstExample();
  const QRect resultLine = Label("Res_Pan")->geometry();
  const QStringList strip = {"RecordButton", "SettingsButton", "ListButton", "NormBaseLab", "DesignLab"};
  for (const QString& name : strip) {
    SCOPED_TRACE(name.toStdString());
    QWidget* control = Find(name);
    ASSERT_TRUE(control->isVisible());
    const QRect place = control->geometry();
    EXPECT_GE(place.top(), resultLine.bottom() + 1);
    EXPECT_GE(place.left(), resultLine.left());
    EXPECT_LE(place.right(), 782);
    EXPECT_TRUE(Form().rect().contains(place));
    for (QWidget* other : Form().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (other == control || !other->isVisible() || other->objectName() == QStringLiteral("Fon_Image"))
        continue;
      EXPECT_FALSE(other->geometry().intersects(place)) << other->objectName().toStdString();
    }
  }
  for (const char* name : {"NormBaseLab", "DesignLab"}) {
    QLabel* label = Label(name);
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width()) << name;
    EXPECT_GE(label->fontMetrics().height(), 12) << name;
  }
  for (const char* name : {"RecordButton", "SettingsButton"}) {
    auto* button = Find<QPushButton>(QString::fromUtf8(name));
    EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()) + 8, button->width()) << name;
  }
}

// The record of mode 1 goes on with the order step by step and the check with its passes.
TEST_F(SettingsTest, TheRecordCarriesTheNormBaseTheOrderAndTheCheck) {
  StartUnderSp61();
  CalculateTheFirstExample();
  QString text;
  ModalAnswerer answerer(CalcRecordDialog::staticMetaObject, [&](QWidget* dialog) {
    text = dialog->findChild<QPlainTextEdit*>(QStringLiteral("RecordText"))->toPlainText();
    dialog->findChild<QPushButton*>(QStringLiteral("RecordClose"))->click();
  });
  Click("RecordButton");
  ASSERT_EQ(answerer.answeredCount(), 1);
  // 138,443 mm × 1,2 = 166,13 mm: two layers, 120 + 50 mm, fitted 170/1,2 = 141,667 mm.
  for (const char* part :
       {"База норм: СП 61.13330.2012", "Коэффициент потерь через опоры K = 1,2 — СП 61.13330.2012, табл. В.1",
        "Изделие к заказу:\n  Расчетная толщина δ = 138,443 мм",
        "δ·K c = 166,132 мм, с точностью 0,1 мм 166,1 мм",
        "К заказу: 2 слоя: 120 мм + 50 мм (более толстые снаружи) = 170 мм",
        "Проверка при установленной толщине 141,667 мм:\n", "Приближения: 6, сошлись",
        "Выполняется: q не более нормы × K рег = 139 Вт/м"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
  }
}

// A corrected table that cannot be read is told once, when the program starts, and mode 1's
// record keeps the message.
TEST_F(SettingsTest, ABrokenUserTableIsToldAtStartAndKeptInTheRecord) {
  QTemporaryDir user;
  ASSERT_TRUE(user.isValid());
  std::ofstream(user.filePath(QStringLiteral("sp61_outdoor_le5000.csv")).toStdString())
      << "dn_mm,outer_diameter_mm,20\n15,18,нет\n";
  Sp61Norms tables = LoadSp61Norms(LAVIOR_NORMS_DIR, user.path().toStdString());
  ASSERT_EQ(tables.messages.size(), 1u);
  const QString message = QString::fromStdString(tables.messages.front());
  EXPECT_TRUE(message.contains(QStringLiteral("sp61_outdoor_le5000.csv"))) << message.toStdString();

  Form().StartWith(DesignSettings{}, std::move(tables));
  ASSERT_TRUE(WaitForBoxes(1)) << "the message about the tables is shown once the window stands";
  ExpectBoxes({QStringLiteral("Таблицы норм СП 61.13330.2012:\n") + message});

  CalculateTheFirstExample();
  QString text;
  ModalAnswerer answerer(CalcRecordDialog::staticMetaObject, [&](QWidget* dialog) {
    text = dialog->findChild<QPlainTextEdit*>(QStringLiteral("RecordText"))->toPlainText();
    dialog->findChild<QPushButton*>(QStringLiteral("RecordClose"))->click();
  });
  Click("RecordButton");
  EXPECT_TRUE(text.contains(message)) << text.toStdString();
}

QString PdfText(const QString& path) {
  QProcess pdftotext;
  pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
  pdftotext.waitForFinished(10000);
  return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// The report from the window: the organisation in the footer, the norm document and the design.
TEST_F(SettingsTest, TheReportPrintsTheOrganisationTheNormDocumentAndTheDesign) {
  DesignSettings settings = TypedSettings();
  settings.norms = NormBaseSettings{};
  settings.norms.base = NormBase::Sp61;
  Form().StartWith(settings, LoadSp61Norms(LAVIOR_NORMS_DIR, ""));
  CalculateTheFirstExample();
  QTemporaryDir folder;
  const QString pdf = folder.filePath(QStringLiteral("report.pdf"));
  ModalAnswerer answerer(QPrintDialog::staticMetaObject, PrintInto(pdf));
  Click("RepButton");
  ASSERT_EQ(answerer.answeredCount(), 1);
  const QString text = PdfText(pdf);
  for (const char* part : {"Нормы плотности теплового потока: СП 61.13330.2012", "ООО «Теплопроект»",
                           "г. Казань, ул. Лесная, 5", "Инженер: Петров П. П.", "Проект: Котельная №2"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
  }
  // 138,443 mm × K_c 1,15 = 159,2 mm: above the user's largest stock of 100 mm, two layers of 80.
  EXPECT_TRUE(text.contains(QStringLiteral("К заказу: 2 слоя × 80 мм; q = "))) << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("(образец)")));
}

}  // namespace
