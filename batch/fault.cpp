#include "fault.h"

#include <array>
#include <cerrno>
#include <cstring>

namespace {

struct RussianReason {
  int error;
  const char* text;
};

// The reasons a user meets when opening and saving files; any other is given by its number
// with the system's English text.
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

Fault SystemFault(int error) {
  Fault fault{std::strerror(error), ""};
  for (const RussianReason& reason : kRussianReasons) {
    if (reason.error == error) {
      fault.russian = reason.text;
      return fault;
    }
  }
  fault.russian = "системная ошибка " + std::to_string(error) + " (" + fault.english + ")";
  return fault;
}

Fault Because(std::string englishWhat, std::string russianWhat, const Fault& why) {
  return {std::move(englishWhat) + ": " + why.english, std::move(russianWhat) + ": " + why.russian};
}

std::string QuotedFileName(const std::string& name) {
  return "«" + name + "»";
}

Fault CannotWriteFile(const std::string& name, const Fault& why) {
  return Because("cannot write " + name, "не удаётся записать файл " + QuotedFileName(name), why);
}
