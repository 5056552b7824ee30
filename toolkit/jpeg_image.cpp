#include "toolkit/jpeg_image.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <QFile>

#include <jpeglib.h>

namespace {

// libjpeg leaves a failing call through error_exit; ours jumps back to the decoder with the reason.
// The libjpeg manager must come first: libjpeg only knows a pointer to it.
struct JpegErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf escape;
  char reason[JMSG_LENGTH_MAX];
};

// Everything libjpeg writes to while decoding. It lives in the frame of the caller of the function
// that calls setjmp, so nothing that longjmp skips over is left indeterminate or undestroyed.
struct JpegSession {
  jpeg_decompress_struct info;
  JpegErrorManager errors;
};

void ExitWithReason(j_common_ptr info) {
  auto* errors = reinterpret_cast<JpegErrorManager*>(info->err);
  (*info->err->format_message)(info, errors->reason);
  std::longjmp(errors->escape, 1);
}

// Warnings mean damaged data (a cut-off file is filled with grey by libjpeg): they end the decoding
// like errors. Trace messages are dropped.
void StopOnWarning(j_common_ptr info, int level) {
  if (level < 0) ExitWithReason(info);
}

// A picture program prints nothing of libjpeg's own.
void PrintNothing(j_common_ptr) {}

void SetReason(JpegSession* session, const char* text) {
  std::snprintf(session->errors.reason, sizeof session->errors.reason, "%s", text);
}

bool IsTooLarge(JpegSession* session) {
  const jpeg_decompress_struct& info = session->info;
  const auto limit = static_cast<JDIMENSION>(kMaxPictureSide);
  if (info.image_width <= limit && info.image_height <= limit) return false;
  std::snprintf(session->errors.reason, sizeof session->errors.reason,
                "picture of %u x %u pixels is larger than allowed", info.image_width, info.image_height);
  return true;
}

bool IsCmyk(J_COLOR_SPACE space) {
  return space == JCS_CMYK || space == JCS_YCCK;
}

// Adobe's CMYK pictures (the ones with an Adobe marker) store the inks inverted.
void CmykRowToRgb(const JSAMPLE* cmyk, bool inverted, int width, uchar* rgb) {
  for (int x = 0; x < width; ++x, cmyk += 4, rgb += 3) {
    const int key = inverted ? cmyk[3] : 255 - cmyk[3];
    for (int channel = 0; channel < 3; ++channel) {
      const int ink = inverted ? cmyk[channel] : 255 - cmyk[channel];
      rgb[channel] = static_cast<uchar>((ink * key + 127) / 255);
    }
  }
}

void AllocateImage(QImage* image, int width, int height) {
  *image = QImage(width, height, QImage::Format_RGB888);
}

// The libjpeg calls proper. Returns false with the reason in the session when the data cannot be
// decoded. Holds no object with a destructor: libjpeg errors leave it by longjmp.
bool RunDecoder(JpegSession* session, const uchar* bytes, unsigned long size, QImage* image) {
  j_decompress_ptr const info = &session->info;
  info->err = jpeg_std_error(&session->errors.base);
  session->errors.base.error_exit = ExitWithReason;
  session->errors.base.emit_message = StopOnWarning;
  session->errors.base.output_message = PrintNothing;
  if (setjmp(session->errors.escape) != 0) {
    jpeg_destroy_decompress(info);
    return false;
  }
  jpeg_create_decompress(info);
  jpeg_mem_src(info, bytes, size);
  jpeg_read_header(info, TRUE);
  if (IsTooLarge(session)) {
    jpeg_destroy_decompress(info);
    return false;
  }
  const bool cmyk = IsCmyk(info->jpeg_color_space);
  info->out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
  jpeg_start_decompress(info);
  const int width = static_cast<int>(info->output_width);
  AllocateImage(image, width, static_cast<int>(info->output_height));
  if (image->isNull()) {
    SetReason(session, "out of memory");
    jpeg_destroy_decompress(info);
    return false;
  }
  JSAMPARRAY cmykRow = cmyk ? (*info->mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(info), JPOOL_IMAGE,
                                                         static_cast<JDIMENSION>(width * 4), 1)
                            : nullptr;
  while (info->output_scanline < info->output_height) {
    uchar* row = image->scanLine(static_cast<int>(info->output_scanline));
    if (cmyk) {
      jpeg_read_scanlines(info, cmykRow, 1);
      CmykRowToRgb(cmykRow[0], info->saw_Adobe_marker, width, row);
    } else {
      JSAMPROW rows[1] = {row};
      jpeg_read_scanlines(info, rows, 1);
    }
  }
  jpeg_finish_decompress(info);
  jpeg_destroy_decompress(info);
  return true;
}

}  // namespace

QImage DecodeJpeg(const QByteArray& data, QString* error) {
  QImage image;
  if (data.isEmpty()) {
    if (error) *error = QStringLiteral("empty file");
    return image;
  }
  JpegSession session;
  std::memset(&session, 0, sizeof session);
  const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
  if (!RunDecoder(&session, bytes, static_cast<unsigned long>(data.size()), &image)) {
    if (error) *error = QString::fromLocal8Bit(session.errors.reason);
    return QImage();
  }
  return image;
}

QImage LoadPicture(const QString& path) {
  QString reason;
  QImage image;
  QFile file(path);
  if (!file.exists()) {
    reason = QStringLiteral("no such file");
  } else if (!file.open(QIODevice::ReadOnly)) {
    reason = file.errorString();
  } else {
    image = DecodeJpeg(file.readAll(), &reason);
  }
  if (image.isNull()) {
    std::fprintf(stderr, "lavior: cannot load picture %s: %s\n", qUtf8Printable(path),
                 qUtf8Printable(reason));
  }
  return image;
}
