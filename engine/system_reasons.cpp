/*
 * Turns an errno value into a Russian phrase by searching a fixed table, and falls back to the
 * number with the system's own text.
 */
#include "system_reasons.h"

#include <array>
#include <cerrno>
#include <cstring>

namespace {

struct RussianReason {
  int error;
  const char* text;
};

// Keep the size equal to the number of rows: a spare element would hold error 0 and a null text,
// and looking up 0 would then build a string from a null pointer.
constexpr std::array<RussianReason, 21> kRussianReasons = {{
    {ENOENT, "нет такого файла или папки"},
    {EACCES, "нет доступа"},
    {EPERM, "действие не разрешено"},
    {ENOSPC, "на диске нет места"},
    {EDQUOT, "превышена дисковая квота"},
    {EROFS, "файловая система только для чтения"},
    {EISDIR, "это папка"},
    {ENOTDIR, "часть пути — не папка"},
    {EEXIST, "файл уже существует"},
    {EMFILE, "открыто слишком много файлов"},
    {ENFILE, "в системе открыто слишком много файлов"},
    {EIO, "ошибка ввода-вывода"},
    {ENAMETOOLONG, "слишком длинное имя файла"},
    {ELOOP, "слишком много символических ссылок"},
    {EFBIG, "файл слишком велик"},
    {ENOMEM, "не хватает памяти"},
    {EBUSY, "устройство или ресурс заняты"},
    {ETXTBSY, "файл занят"},
    {EXDEV, "файл на другом устройстве"},
    {EPIPE, "канал закрыт читающей стороной"},
    {EINVAL, "недопустимый аргумент"},
}};

}  // namespace

std::string RussianSystemReason(int error) {
  for (const RussianReason& reason : kRussianReasons) {
    if (reason.error == error) return reason.text;
  }
  // The text from strerror is copied into the result, so later calls cannot alter it.
  return "системная ошибка " + std::to_string(error) + " (" + std::strerror(error) + ")";
}
