// The window as created: frame, the named controls with their places, type and texts, the fields
// made from the field table, the toggles, the pick lists and the mode pictures.

#include <QAbstractItemView>
#include <QAccessible>
#include <QPushButton>
#include <QScreen>

#include "fields/field_table.h"
#include "toolkit/control_properties.h"
#include "toolkit/focus_ring.h"
#include "window_fixture.h"

namespace {

struct ControlLook {
  const char* name;
  QRect geometry;
  int pixelSize;
  QColor colour;  // invalid: the style's colour
  bool visibleAtStart;
  const char* text;  // nullptr: not checked
};

const QColor kMaroon(0x80, 0x00, 0x00);
const QColor kRed(0xFF, 0x00, 0x00);

const ControlLook kFixedControls[] = {
    {"Head_Lab", {408, 8, 377, 65}, 16, kMaroon, true, ""},
    {"Button2", {416, 485, 257, 25}, 13, QColor(), false, "Расчет толщины тепловой изоляции"},
    {"RepButton", {678, 485, 105, 25}, 13, QColor(), false, "Печать отчета"},
    {"Res_Pan", {416, 517, 365, 22}, 16, kRed, false, nullptr},
};

QString TextOf(const QWidget* control) {
  if (const auto* label = qobject_cast<const QLabel*>(control)) return label->text();
  if (const auto* button = qobject_cast<const QPushButton*>(control)) return button->text();
  return {};
}

QStringList ItemsOf(const QComboBox* list) {
  QStringList items;
  for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
  return items;
}

void ExpectBoldLiberationSans(const QWidget* control, int pixelSize) {
  EXPECT_EQ(control->font().family(), QStringLiteral("Liberation Sans"));
  EXPECT_EQ(control->font().pixelSize(), pixelSize);
  EXPECT_TRUE(control->font().bold());
}

}  // namespace

TEST_F(WindowTest, WindowHasItsCaptionFixedClientSizeAndButtonFaceGround) {
  EXPECT_EQ(Form().windowTitle(), QStringLiteral("Программа тепловых расчетов"));
  EXPECT_EQ(Form().objectName(), QStringLiteral("Form1"));
  EXPECT_EQ(Form().size(), QSize(792, 573));
  EXPECT_EQ(Form().minimumSize(), QSize(792, 573));
  EXPECT_EQ(Form().maximumSize(), QSize(792, 573));
  EXPECT_EQ(Form().palette().color(QPalette::Window), Form().palette().color(QPalette::Button));
  EXPECT_TRUE(Form().autoFillBackground());
}

TEST_F(WindowTest, WindowIsCentredOnTheScreenWhenFirstShown) {
  const QPoint screenCentre = Form().screen()->availableGeometry().center();
  const QPoint windowCentre = Form().frameGeometry().center();
  EXPECT_LE((screenCentre - windowCentre).manhattanLength(), 1);
}

TEST_F(WindowTest, FixedControlsHaveTheirPlacesTypeColoursAndTexts) {
  for (const ControlLook& look : kFixedControls) {
    SCOPED_TRACE(look.name);
    QWidget* control = Find(QString::fromUtf8(look.name));
    ASSERT_NE(control, nullptr);
    // What a screen reader is told; Qt falls back to the object name when nothing else is set.
    const QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    ASSERT_NE(accessible, nullptr);
    EXPECT_NE(accessible->text(QAccessible::Name), control->objectName());
    EXPECT_EQ(control->geometry(), look.geometry);
    ExpectBoldLiberationSans(control, look.pixelSize);
    if (look.colour.isValid()) {
      EXPECT_EQ(control->palette().color(QPalette::WindowText), look.colour);
    }
    EXPECT_EQ(control->isVisible(), look.visibleAtStart);
    if (look.text != nullptr) {
      EXPECT_EQ(TextOf(control), QString::fromUtf8(look.text));
    }
  }
}

TEST_F(WindowTest, HeadingWrapsCentredAndResultLineIsALoweredCentredPanel) {
  EXPECT_TRUE(Label("Head_Lab")->wordWrap());
  EXPECT_EQ(Label("Head_Lab")->alignment(), Qt::AlignCenter);
  EXPECT_FALSE(Label("Head_Lab")->autoFillBackground());
  EXPECT_EQ(Label("Res_Pan")->alignment(), Qt::AlignCenter);
  EXPECT_EQ(Label("Res_Pan")->frameStyle(), QFrame::Panel | QFrame::Sunken);
}

namespace {

// Slot 26 holds nothing and has no field, like the two heat-transfer coefficients.
constexpr int kEmptySlot = 26;

bool HasField(int slot) {
  return slot != slot::Alpha && slot != slot::ChannelAlpha && slot != kEmptySlot;
}

}  // namespace

// The panels are plain panels in the window's button-face colour, drawn over the background
// picture, so that their text never lies on its orange: the red result on the button face keeps
// a contrast of at least 3:1.
TEST_F(WindowTest, ResultFieldAndTogglePanelsAreOpaqueInTheButtonFace) {
  ClickMode(1);
  Calculate();
  const QColor face = Form().palette().color(QPalette::Button);
  for (const char* name : {"Res_Pan", "Panel1", "Panel4", "Con_Panel", "Stat_Pan", "TimePan"}) {
    SCOPED_TRACE(name);
    QWidget* panel = Find(QString::fromUtf8(name));
    ASSERT_TRUE(panel->isVisible());
    EXPECT_TRUE(panel->autoFillBackground());
    // A point inside the frame, clear of the text: the window's picture, with the panel on it.
    const QImage shot = Form().grab(panel->geometry()).toImage();
    EXPECT_EQ(shot.pixelColor(3, panel->height() - 4), face);
  }
  EXPECT_GE(ContrastRatio(Label("Res_Pan")->palette().color(QPalette::WindowText), face), 3.0);
}

TEST_F(WindowTest, EveryFieldIsARaisedPanelHoldingItsEditBoxAndHidden) {
  for (int slot = 1; slot < kFieldSlotLimit; ++slot) {
    if (!HasField(slot)) continue;
    SCOPED_TRACE(slot);
    QLabel* panel = Panel(slot);
    QLineEdit* edit = Edit(slot);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(panel->height(), 24);
    EXPECT_EQ(panel->frameStyle(), QFrame::Panel | QFrame::Raised);
    EXPECT_EQ(panel->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    ExpectBoldLiberationSans(panel, 12);
    EXPECT_EQ(panel->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(edit->parentWidget(), panel);
    EXPECT_EQ(edit->y(), 3);
    EXPECT_EQ(edit->height(), 23);  // as created; a screen that places the field makes it 18
    EXPECT_GT(edit->maxLength(), 1'000'000);
  }
}

namespace {

// Fields as the user sees them, written out here rather than taken from the table the window is
// built from: captions with their blanks, sizes, initial texts and the always-shown hints.

}  // namespace

// Every field of the field table is made as the table describes it: caption, sizes, initial
// text, read-only, and the hint on both panel and edit box.
TEST_F(WindowTest, FieldsHaveTheirCaptionsSizesInitialTextsAndHints) {
  for (const FieldRow& field : FieldTable) {
    SCOPED_TRACE(field.slot);
    QLabel* panel = Panel(field.slot);
    QLineEdit* edit = Edit(field.slot);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(edit, nullptr);
    const QString hint = field.hint == nullptr ? QString() : QString::fromUtf8(field.hint);
    EXPECT_EQ(panel->text(), QString::fromUtf8(field.caption));
    EXPECT_EQ(panel->width(), field.panelWidth);
    EXPECT_EQ(edit->x(), field.editLeft);
    EXPECT_EQ(edit->width(), field.editWidth);
    EXPECT_EQ(edit->text(), QString::fromUtf8(field.initialText));
    EXPECT_EQ(edit->isReadOnly(), field.readOnly);
    EXPECT_EQ(panel->toolTip(), hint);
    EXPECT_EQ(edit->toolTip(), hint);
  }
}

TEST_F(WindowTest, FieldsNoScreenPlacesAreMadeWithTheirCaptionsAndTexts) {
  struct Unplaced {
    int slot;
    const char* caption;
    const char* initialText;
  };
  const Unplaced fields[] = {
      {slot::Thickness, " Толщина изоляции (м) = ", "0,345"},
      {slot::SupplyThickness, " Толщина изоляции подающей трубы (м) =", "0,000"},
      {slot::LiquidHeatCapacity, " Удельная теплоемкость жидкости (кДж/кГ 0С) = ", "20"},
      {slot::ChannelTemp, " Температура в канале (0С) =", "20"},
  };
  for (const Unplaced& field : fields) {
    SCOPED_TRACE(field.slot);
    ASSERT_NE(Panel(field.slot), nullptr);
    EXPECT_EQ(Panel(field.slot)->text(), QString::fromUtf8(field.caption));
    EXPECT_EQ(Edit(field.slot)->text(), QString::fromUtf8(field.initialText));
  }
}

TEST_F(WindowTest, SlotsWithoutAFieldHaveNoEditBox) {
  for (int slot : {slot::Alpha, slot::ChannelAlpha, kEmptySlot}) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(Form().findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(slot)), nullptr);
  }
  EXPECT_EQ(Form().findChildren<QLineEdit*>(QRegularExpression(QStringLiteral("^Edit\\d+$"))).size(),
            qsizetype{29});  // every slot 1 to 32 but three
}

TEST_F(WindowTest, TogglesStandOnLoweredPanelsInMaroonType) {
  struct ToggleLook {
    const char* panel;
    QRect panelPlace;
    const char* label;
    QRect labelPlace;
    bool wordWrap;
  };
  const ToggleLook looks[] = {
      {"Con_Panel", {416, 368, 98, 40}, "Con_Lab", {4, 1, 89, 35}, false},
      {"Stat_Pan", {524, 368, 152, 57}, "Stat_Lab", {8, 1, 135, 54}, true},
      {"Type_Panel", {685, 368, 98, 40}, "Type_Lab", {4, 1, 89, 35}, false},
      {"TimePan", {517, 434, 164, 40}, "TimeLab", {2, 1, 159, 35}, true},
  };
  for (const ToggleLook& look : looks) {
    SCOPED_TRACE(look.label);
    auto* panel = Find<QFrame>(QString::fromUtf8(look.panel));
    QLabel* label = Label(look.label);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(panel->geometry(), look.panelPlace);
    EXPECT_EQ(panel->frameStyle(), QFrame::Panel | QFrame::Sunken);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(label->parentWidget(), panel);
    EXPECT_EQ(label->geometry(), look.labelPlace);
    ExpectBoldLiberationSans(label, 15);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), kMaroon);
    EXPECT_EQ(label->alignment(), Qt::AlignCenter);
    EXPECT_EQ(label->wordWrap(), look.wordWrap);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);  // "\n" breaks the line
  }
}

TEST_F(WindowTest, PickListsAreHiddenFixedListsOfTheirItems) {
  struct ListCase {
    const char* name;
    QStringList items;
  };
  const QStringList pipeDiameters{"18",  "25",  "32",  "45",  "57",  "76",   "89",  "108",
                                  "133", "159", "219", "273", "325", "377",  "426", "476",
                                  "530", "630", "720", "820", "920", "1020", " "};
  const ListCase cases[] = {{"DiaList", pipeDiameters}, {"TempList", {"65", "90", "110"}}};
  for (const ListCase& listCase : cases) {
    SCOPED_TRACE(listCase.name);
    QComboBox* list = List(listCase.name);
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->isEditable());
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(list->size(), QSize(57, 23));
    ExpectBoldLiberationSans(list, 12);
    EXPECT_EQ(ItemsOf(list), listCase.items);
    EXPECT_EQ(list->view()->sizeHintForRow(0), 15);
  }
}

TEST_F(WindowTest, ModePicturesAreShownWithTheirPicturesAndAHintNamingTheirKey) {
  const QRect places[] = {{16, 408, 138, 105},
                          {224, 226, 139, 105},
                          {16, 226, 138, 105},
                          {224, 408, 138, 105},
                          {120, 317, 138, 105}};
  for (int mode = 1; mode <= 5; ++mode) {
    SCOPED_TRACE(mode);
    QLabel* picture = Find<QLabel>(QStringLiteral("Regim%1").arg(mode));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->geometry(), places[mode - 1]);
    EXPECT_TRUE(picture->isVisible());
    EXPECT_EQ(picture->pixmap().size(), places[mode - 1].size());
    EXPECT_EQ(picture->toolTip(), QStringLiteral("Выбор типа расчета (Alt+%1)").arg(mode));
  }
}

TEST_F(WindowTest, NothingOfAModeScreenIsVisibleBeforeAModeIsChosen) {
  // After the title screen: the decoration, the menu with its lamps, the mode pictures and the
  // empty heading.
  const QRegularExpression shown(
      QStringLiteral("^(Fon_Image|Panel22|Panel2|Panel26|Label[1-5]|Image[1-5]|Regim[1-5]|Head_Lab)$"));
  EXPECT_EQ(Engine().CurMode, 0);
  for (QWidget* control : Form().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    const QString name = control->objectName();
    if (name.isEmpty() || shown.match(name).hasMatch()) continue;
    EXPECT_FALSE(control->isVisible()) << name.toStdString();
  }
  EXPECT_TRUE(Label("Head_Lab")->text().isEmpty());
}
