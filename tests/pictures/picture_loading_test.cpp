// LoadPicture: resources and files, and the one line on standard error when a picture is missing
// or damaged.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

#include "toolkit/jpeg_image.h"
#include "jpeg_samples.h"

namespace {

struct Loaded {
  QImage image;
  std::string standardError;
};

// The capture encloses just the LoadPicture call, so standardError holds what was written during
// the load and nothing from the test's own setup.
Loaded LoadCapturingStandardError(const QString& path) {
  testing::internal::CaptureStderr();
  Loaded loaded;
  loaded.image = LoadPicture(path);
  loaded.standardError = testing::internal::GetCapturedStderr();
  return loaded;
}

void ExpectOneComplaintAbout(const std::string& output, const QString& path) {
  const std::string prefix = "lavior: cannot load picture " + path.toStdString() + ": ";
  // Searching backwards from position 0 can match only at the very start, so this is a "starts
  // with" check.
  EXPECT_EQ(output.rfind(prefix, 0), 0u) << output;
  // The extra 1 stands for the closing newline: at least one character of reason must come between
  // the prefix and it.
  EXPECT_GT(output.size(), prefix.size() + 1) << "no reason given: " << output;
  // The first newline must also be the last character. Empty output would pass here, as both sides
  // wrap to npos, but it fails the prefix check above.
  EXPECT_EQ(output.find('\n'), output.size() - 1) << "not exactly one line: " << output;
}

TEST(LoadPicture, LoadsAResourceQuietly) {
  const Loaded loaded = LoadCapturingStandardError(":/pictures/regim2.jpg");
  EXPECT_EQ(loaded.image.size(), QSize(139, 105));
  EXPECT_EQ(loaded.standardError, "");
}

TEST(LoadPicture, LoadsAFileQuietly) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath("lamp.jpg");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(ReadBytes(":/pictures/light_ind.jpg"));
  // Closing flushes the buffered bytes, so LoadPicture, which opens the path on its own, sees the
  // whole file.
  file.close();
  const Loaded loaded = LoadCapturingStandardError(path);
  EXPECT_EQ(loaded.image.size(), QSize(17, 17));
  EXPECT_EQ(loaded.standardError, "");
}

TEST(LoadPicture, ComplainsAboutMissingPictures) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // The second path names a picture that does exist under :/pictures, so only its folder is wrong.
  for (const QString& path : {QStringLiteral(":/pictures/missing.jpg"), QStringLiteral(":/elsewhere/fon.jpg"),
                              folder.filePath("missing.jpg")}) {
    SCOPED_TRACE(qPrintable(path));
    const Loaded loaded = LoadCapturingStandardError(path);
    EXPECT_TRUE(loaded.image.isNull());
    ExpectOneComplaintAbout(loaded.standardError, path);
  }
}

struct BadFile {
  const char* name;
  QByteArray bytes;
};

TEST(LoadPicture, ComplainsAboutDamagedFiles) {
  const QByteArray good = ReadBytes(":/pictures/fon.jpg");
  ASSERT_FALSE(good.isEmpty());
  // QByteArray copies on write, so changing badStart leaves good whole for the half-length case
  // below.
  QByteArray badStart = good;
  // This breaks the start-of-image marker and keeps every later byte.
  badStart[0] = 0;
  const BadFile badFiles[] = {
      {"empty.jpg", QByteArray()},
      {"half.jpg", good.left(good.size() / 2)},
      {"bad-start.jpg", badStart},
      {"text.jpg", QByteArray("not a picture\n")},
  };
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  for (const BadFile& bad : badFiles) {
    SCOPED_TRACE(bad.name);
    const QString path = folder.filePath(QString::fromLatin1(bad.name));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bad.bytes);
    file.close();
    const Loaded loaded = LoadCapturingStandardError(path);
    EXPECT_TRUE(loaded.image.isNull());
    ExpectOneComplaintAbout(loaded.standardError, path);
  }
}

TEST(LoadPicture, ComplainsAboutAFolder) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // The path exists but is no file, so this differs from the missing pictures; it must still give
  // a null image and a single line with a reason.
  const Loaded loaded = LoadCapturingStandardError(folder.path());
  EXPECT_TRUE(loaded.image.isNull());
  ExpectOneComplaintAbout(loaded.standardError, folder.path());
}

}  // namespace
