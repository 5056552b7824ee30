// Paints the program's pictures and icons and writes them into the folder named on the command
// line (the project keeps them in assets/):
//   lavior-picture-maker <folder>

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QString>

#include <cstdio>
#include <functional>
#include <vector>

#include "app_icon.h"
#include "background_picture.h"
#include "lamp_pictures.h"
#include "mode_pictures.h"
#include "title_picture.h"

namespace {

constexpr int kJpegQuality = 90;
constexpr int kWindowIconSide = 32;
const int kDesktopIconSides[] = {32, 48, 64, 128, 256};

struct Picture {
  QString file;  // relative to the output folder
  std::function<QImage()> paint;
};

// Each entry is a recipe: nothing is painted until Write calls paint, so an image exists only
// while it is being saved.
std::vector<Picture> AllPictures() {
  std::vector<Picture> pictures = {
      {"fon.jpg", PaintBackground},
      {"titul.jpg", PaintTitlePicture},
      {"dark_ind.jpg", [] { return PaintLamp(LampState::Unlit, BackgroundLeftGrey()); }},
      {"light_ind.jpg", [] { return PaintLamp(LampState::Lit, BackgroundLeftGrey()); }},
      {"icon32.jpg", [] { return PaintAppIcon(kWindowIconSide, IconCorners::Square); }},
  };
  for (int mode = 1; mode <= 5; ++mode) {
    // The mode is captured by value, because the recipe runs after the loop variable is gone.
    pictures.push_back({QStringLiteral("regim%1.jpg").arg(mode), [mode] { return PaintModePicture(mode); }});
  }
  for (const int side : kDesktopIconSides) {
    // The arg call fills both %1 places with the same number: side 48 gives
    // icons/hicolor/48x48/apps/lavior.png.
    pictures.push_back({QStringLiteral("icons/hicolor/%1x%1/apps/lavior.png").arg(side),
                        [side] { return PaintAppIcon(side, IconCorners::Rounded); }});
  }
  return pictures;
}

bool Write(const QDir& folder, const Picture& picture) {
  const QString path = folder.filePath(picture.file);
  // QImage::save does not create folders, so the nested icon folders are made first; mkpath also
  // succeeds when the folder is already there.
  if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
  // The ending of the file name picks the format. For PNG the quality -1 leaves Qt's default
  // setting.
  const bool jpeg = picture.file.endsWith(QLatin1String(".jpg"));
  return picture.paint().save(path, jpeg ? "JPG" : "PNG", jpeg ? kJpegQuality : -1);
}

}  // namespace

int main(int argc, char* argv[]) {
  // Painting needs fonts but no screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // QGuiApplication chooses its platform plugin while it is constructed, so the variable has to be
  // set before this.
  QGuiApplication application(argc, argv);
  const QStringList arguments = QGuiApplication::arguments();
  if (arguments.size() != 2) {
    std::fprintf(stderr, "usage: lavior-picture-maker <output folder>\n");
    return 2;
  }
  const QDir folder(arguments.at(1));
  for (const Picture& picture : AllPictures()) {
    // The first failure ends the run with code 1; pictures written before it stay in the folder.
    if (!Write(folder, picture)) {
      std::fprintf(stderr, "lavior-picture-maker: cannot write %s\n",
                   qUtf8Printable(folder.filePath(picture.file)));
      return 1;
    }
    std::printf("%s\n", qUtf8Printable(folder.filePath(picture.file)));
  }
  return 0;
}
