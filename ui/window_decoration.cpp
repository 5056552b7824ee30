// The fixed decoration of the window: the background picture, the logo of the mat maker, the
// author's panel, the brand strip and the window icon.

#include "ui/window_decoration.h"

#include <QFrame>
#include <QIcon>
#include <QLabel>

#include "report/maker_details.h"
#include "toolkit/accessible_controls.h"
#include "toolkit/tracking_label.h"
#include "ui/window_pictures.h"
#include "ui/window_style.h"

namespace {

constexpr ControlRect kFonImageRect{4, 0, 782, 569};
constexpr ControlRect kPanel22Rect{8, 6, 178, 49};
constexpr ControlRect kPanel2Rect{196, 6, 178, 49};
constexpr ControlRect kPanel26Rect{8, 60, 365, 23};

// A raised outer and a lowered inner bevel look like QFrame's raised box.
constexpr int kLoweredInnerBevel = QFrame::Box | QFrame::Raised;
constexpr int kLoweredBevel = QFrame::Panel | QFrame::Sunken;

// A label of the logo on Panel22; it sizes itself to its text.
struct LogoText {
  const char* name;
  int left;
  int top;
  const char* text;
  QFont font;
};

// "Times New Roman" of the logo is Liberation Serif here (same metrics).
QFont SloganFont() {
  QFont font(QStringLiteral("Liberation Serif"));
  font.setPixelSize(13);
  return font;
}

QLabel* MakeTextLabel(QWidget* parent, const LogoText& logo, const QColor& colour) {
  auto* label = new QLabel(QString::fromUtf8(logo.text), parent);
  NameControl(label, logo.name);
  label->setTextFormat(Qt::PlainText);
  label->setFont(logo.font);
  SetTextColour(label, colour);
  label->move(logo.left, logo.top);
  label->adjustSize();
  return label;
}

// A panel with a caption in bold red type, opaque over the background picture.
QLabel* MakeCaptionPanel(QWidget* parent, const char* name, const ControlRect& rect, const QString& caption,
                         int frameStyle) {
  auto* panel = new QLabel(caption, parent);
  NameControl(panel, name);
  PlaceControl(panel, rect);
  panel->setFrameStyle(frameStyle);
  panel->setAlignment(Qt::AlignCenter);
  panel->setTextFormat(Qt::PlainText);
  panel->setFont(WindowFont(16, true));
  SetTextColour(panel, kRed);
  panel->setAutoFillBackground(true);
  return panel;
}

QString BrandStripCaption() {
  return QStringLiteral("Минераловатные маты  <<") + QString::fromUtf8(maker_details::kProductBrand) +
         QStringLiteral(">>");
}

}  // namespace

WindowDecoration::WindowDecoration(QWidget* window) : QObject(window) {
  window->setWindowIcon(QIcon(WindowPicture("icon32.jpg")));

  Fon_Image = new TrackingLabel(window);
  NameControl(Fon_Image, "Fon_Image");
  PlaceControl(Fon_Image, kFonImageRect);
  Fon_Image->setAlignment(Qt::AlignCenter);  // the larger picture centred, its edges cut off
  Fon_Image->setPixmap(CentredPart(WindowPicture("fon.jpg"), Fon_Image->size()));
  MarkAsDecoration(Fon_Image);

  connect(Fon_Image, &TrackingLabel::mouseMoved, this, &WindowDecoration::backgroundHovered);

  Panel22 = new QFrame(window);
  NameControl(Panel22, "Panel22");
  PlaceControl(Panel22, kPanel22Rect);
  Panel22->setFrameStyle(kLoweredInnerBevel);
  Panel22->setAutoFillBackground(true);
  MarkAsDecoration(Panel22);  // its texts are told one by one
  MakeTextLabel(Panel22, {"Label6", 8, 6, maker_details::kMakerBrand, WindowFont(16, true)}, kRed);
  MakeTextLabel(Panel22, {"Label8", 104, 2, "\u00AE", WindowFont(16, false)}, kRed);
  MakeTextLabel(Panel22, {"Label7", 8, 27, maker_details::kSlogan, SloganFont()}, kBlack);

  Panel2 = MakeCaptionPanel(window, "Panel2", kPanel2Rect, QString::fromUtf8(maker_details::kAuthorCompany),
                            kLoweredInnerBevel);
  Panel26 = MakeCaptionPanel(window, "Panel26", kPanel26Rect, BrandStripCaption(), kLoweredBevel);
  Panel26->hide();
}

void WindowDecoration::ShowBrandStrip() {
  Panel26->show();
}
