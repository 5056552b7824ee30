// The fixed decoration: the background picture, the logo, the author's panel, the brand strip
// and the window icon; and the drawing order of the window's layers.

#include <QFrame>
#include <QIcon>

#include "toolkit/jpeg_image.h"
#include "report/maker_details.h"
#include "same_picture.h"
#include "window_fixture.h"

namespace {

const QColor kRed(0xFF, 0x00, 0x00);

// A place is measured from the label's parent widget. Label6, Label7 and Label8 stand on Panel22,
// so {8, 6} for Label6 means 8 right and 6 down from that panel's corner, not the window's.
struct TextLook {
  const char* name;
  QPoint place;
  const char* text;
  const char* family;
  int pixelSize;
  bool bold;
  QColor colour;
};

const TextLook kTexts[] = {
    {"Label6", {8, 6}, "KARVELT", "Liberation Sans", 16, true, kRed},
    {"Label8", {104, 2}, "\u00AE", "Liberation Sans", 16, false, kRed},
    {"Label7", {8, 27}, maker_details::kSlogan, "Liberation Serif", 13, false, QColor(Qt::black)},
    {"Panel2", {196, 6}, "АО \"КОРДАН\"", "Liberation Sans", 16, true, kRed},
    {"Panel26", {8, 60}, "Минераловатные маты  <<ЛАВИОР>>", "Liberation Sans", 16, true, kRed},
};

// frameStyle holds shape and shadow in one number, as QFrame::frameStyle() returns them, so a
// single comparison checks both.
struct PanelLook {
  const char* name;
  QRect geometry;
  int frameStyle;
};

const PanelLook kPanels[] = {
    {"Panel22", {8, 6, 178, 49}, QFrame::Box | QFrame::Raised},
    {"Panel2", {196, 6, 178, 49}, QFrame::Box | QFrame::Raised},
    {"Panel26", {8, 60, 365, 23}, QFrame::Panel | QFrame::Sunken},
};

// Qt keeps child widgets in stacking order, lowest first, so a larger index means drawn later and
// on top. The list also holds children that are not widgets, so an index is good only for
// comparing. Only direct children are searched; -1 means none has the name.
int StackIndex(const QWidget& window, const char* name) {
  const QObjectList& children = window.children();
  for (qsizetype i = 0; i < children.size(); ++i) {
    if (children[i]->objectName() == QString::fromUtf8(name)) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

TEST_F(WindowTest, LogoAndPanelsShowTheirTextsInTheirType) {
  for (const TextLook& look : kTexts) {
    SCOPED_TRACE(look.name);
    QLabel* label = Label(look.name);
    // Label has already reported a missing widget, but without stopping the test; this keeps the
    // lines below from using a null pointer.
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->pos(), look.place);
    EXPECT_EQ(label->text(), QString::fromUtf8(look.text));
    EXPECT_EQ(label->font().family(), QString::fromUtf8(look.family));
    EXPECT_EQ(label->font().pixelSize(), look.pixelSize);
    EXPECT_EQ(label->font().bold(), look.bold);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), look.colour);
    // The text must fit on one line, or its end would be cut off.
    EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
  }
}

TEST_F(WindowTest, LogoLabelsStandOnTheirPanel) {
  for (const char* name : {"Label6", "Label7", "Label8"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Label(name)->parentWidget(), Find("Panel22"));
    // Both rectangles are in the panel's own coordinates. With the panel 49 high, Label7 at y = 27
    // may be at most 22 high.
    EXPECT_TRUE(Find("Panel22")->rect().contains(Label(name)->geometry()));
  }
}

TEST_F(WindowTest, PanelsHaveTheirPlacesAndBevelsAndCoverTheBackground) {
  for (const PanelLook& look : kPanels) {
    SCOPED_TRACE(look.name);
    // QLabel derives from QFrame, so this finds plain frames and labels alike.
    auto* panel = Find<QFrame>(QString::fromUtf8(look.name));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->geometry(), look.geometry);
    EXPECT_EQ(panel->frameStyle(), look.frameStyle);
    EXPECT_TRUE(panel->autoFillBackground());
  }
  EXPECT_EQ(Label("Panel2")->alignment(), Qt::AlignCenter);
  EXPECT_EQ(Label("Panel26")->alignment(), Qt::AlignCenter);
}

TEST_F(WindowTest, BackgroundShowsTheMiddleOfItsPictureWithTheEdgesCutOff) {
  QLabel* background = Label("Fon_Image");
  EXPECT_EQ(background->geometry(), QRect(4, 0, 782, 569));
  const QImage picture = LoadPicture(QStringLiteral(":/pictures/fon.jpg"));
  ASSERT_EQ(picture.size(), QSize(800, 600));

  // The picture's middle: 9 columns cut off at each side, 15 rows at the top and 16 at the bottom.
  const QImage shown = background->grab().toImage();
  // grab() paints the label and its own children only, so widgets stacked over it from elsewhere
  // in the window do not disturb the comparison.
  ASSERT_EQ(shown.size(), QSize(782, 569));
  // Integer division makes 31 / 2 = 15, which leaves the odd row to the bottom edge.
  const QPoint cut((800 - 782) / 2, (600 - 569) / 2);
  EXPECT_TRUE(SamePicture(shown, picture.copy(QRect(cut, QSize(782, 569)))));
}

TEST_F(WindowTest, WindowIconIsItsThirtyTwoPixelPicture) {
  const QImage picture = LoadPicture(QStringLiteral(":/pictures/icon32.jpg"));
  ASSERT_EQ(picture.size(), QSize(32, 32));
  ASSERT_FALSE(Form().windowIcon().isNull());
  EXPECT_TRUE(SamePicture(Form().windowIcon().pixmap(QSize(32, 32)).toImage(), picture));
}

TEST_F(WindowTest, BackgroundIsTheLowestLayerAndTheShadowLiesBeneathTheMenu) {
  // findChildren keeps the order of the child list, so the first widget is the lowest one.
  EXPECT_EQ(Form().findChildren<QWidget*>(Qt::FindDirectChildrenOnly).first()->objectName(),
            QStringLiteral("Fon_Image"));
  const int shadow = StackIndex(Form(), "Shadow_Lab");
  // Without this check a missing shadow would give -1, and every label that exists would pass as
  // lying above it.
  ASSERT_GE(shadow, 0);
  for (const char* label : {"Label1", "Label2", "Label3", "Label4", "Label5"}) {
    SCOPED_TRACE(label);
    EXPECT_GT(StackIndex(Form(), label), shadow);
  }
}

TEST_F(WindowTest, LampPicturesAreNeverShown) {
  for (const char* name : {"Dark_Ind", "Light_Ind"}) {
    SCOPED_TRACE(name);
    QLabel* lamp = Label(name);
    EXPECT_FALSE(lamp->isVisible());
    EXPECT_EQ(lamp->pixmap().size(), QSize(17, 17));
  }
  // Guards against both lamps holding the same picture, which the size check alone would let
  // through.
  EXPECT_FALSE(SamePicture(Label("Dark_Ind")->pixmap(), Label("Light_Ind")->pixmap()));
}
