/*
 * Carries result bytes to standard output, to a device or pipe, or to a temporary file that later
 * replaces the target. Create chooses the route from what the path names. Bytes come through
 * Write, or from a library that fills the file named by FileForLibrary; Sync then completes them
 * and Commit gives a replacement its final name. An object destroyed before Commit has not touched
 * the earlier regular file.
 */
#include "output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "temporary_file.h"

namespace {

// The file a name means once symbolic links are followed, or "" with errno set.
std::string FollowLinks(const std::string& path) {
  struct stat link {};
  // A name that does not exist yet fails lstat and is returned unchanged, so a new file can still
  // be created under it.
  if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return path;
  char* resolved = ::realpath(path.c_str(), nullptr);
  if (resolved == nullptr) return "";
  std::string target = resolved;
  std::free(resolved);
  return target;
}

// A file no one may write, by its permission bits or its owner's: root could write it, but
// replacing it would still be against what the bits say.
bool IsReadOnly(const std::string& path, const struct stat& status) {
  return (status.st_mode & 0222) == 0 || ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0;
}

std::string TemporaryFolder() {
  const char* folder = std::getenv("TMPDIR");
  // Only an absolute TMPDIR counts; an unset, empty or relative one gives /tmp.
  return folder != nullptr && *folder == '/' ? folder : "/tmp";
}

}  // namespace

OutputFile::OutputFile(int descriptor, std::string name) : descriptor_(descriptor), name_(std::move(name)) {}

// ownsDescriptor_ stays false, so destroying the object leaves the process's standard output open.
std::unique_ptr<OutputFile> OutputFile::StandardOutput() {
  std::unique_ptr<OutputFile> output(new OutputFile(STDOUT_FILENO, "standard output"));
  output->standardOutput_ = true;
  return output;
}

std::unique_ptr<OutputFile> OutputFile::Create(const std::string& path, Fault& error) {
  const auto fail = [&](const Fault& why) {
    error = CannotWriteFile(path, why);
    return nullptr;
  };
  struct stat status {};
  // stat follows links, so a link to a folder or device is judged by what it points at. A dangling
  // link counts as not existing here and is caught by FollowLinks below.
  const bool exists = ::stat(path.c_str(), &status) == 0;
  if (exists && S_ISDIR(status.st_mode)) return fail({"it is a folder", "это папка"});
  if (exists && !S_ISREG(status.st_mode)) {
    // A device, FIFO or socket (or /dev/stdout for a pipe) takes the bytes as they come.
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) return fail(SystemFault(errno));
    std::unique_ptr<OutputFile> file(new OutputFile(descriptor, path));
    file->ownsDescriptor_ = true;
    return file;
  }
  const std::string target = FollowLinks(path);
  if (target.empty()) {
    const Fault why = SystemFault(errno);
    return fail({"a symbolic link to nowhere (" + why.english + ")",
                 "символическая ссылка никуда не ведёт (" + why.russian + ")"});
  }
  if (exists && IsReadOnly(target, status)) return fail({"the file is read-only", "файл только для чтения"});

  // "out/list.csv" splits into "out/" and "list.csv"; a bare "list.csv" has an empty folder part,
  // and "." is opened for it.
  const std::size_t slash = target.rfind('/');
  const std::string folderPath = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  const int folder =
      ::open(folderPath.empty() ? "." : folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return fail(SystemFault(errno));
  Fault why;
  // The temporary file sits in the target's own folder because a rename cannot cross file systems.
  // Until the object below takes over the folder descriptor, each failure has to close it by hand.
  std::unique_ptr<TemporaryFile> temporary = TemporaryFile::Create(folder, folderPath, base, why);
  if (!temporary) {
    ::close(folder);
    return fail(why);
  }
  // The owner is set before the mode, since a change of owner may clear the set-user-ID and
  // set-group-ID bits that 07777 carries over.
  if (exists) {
    // Root replacing someone's file gives it back to them; anyone else's replacement is theirs.
    if (::geteuid() == 0 && ::fchown(temporary->Descriptor(), status.st_uid, status.st_gid) != 0) {
      temporary.reset();
      ::close(folder);
      return fail(SystemFault(errno));
    }
    ::fchmod(temporary->Descriptor(), status.st_mode & 07777);
  } else {
    // The mask can be read only by setting it, so it is put back at once; with 022 a new file gets
    // 0644. It belongs to the whole process: a file made by another thread in between would go
    // unmasked.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(temporary->Descriptor(), 0666 & ~mask);
  }
  // The descriptor is borrowed from the temporary file, so ownsDescriptor_ stays false and the
  // destructor does not close it a second time.
  std::unique_ptr<OutputFile> file(new OutputFile(temporary->Descriptor(), path));
  file->folder_ = folder;
  file->targetName_ = base;
  file->temporary_ = std::move(temporary);
  return file;
}

Fault OutputFile::CannotWrite(const Fault& why) const {
  return standardOutput_ ? Because("cannot write " + name_, "не удаётся записать в стандартный вывод", why)
                         : CannotWriteFile(name_, why);
}

OutputFile::~OutputFile() {
  // The temporary files go first, while the folder descriptors they were created with are still
  // open.
  temporary_.reset();
  scratch_.reset();
  if (folder_ >= 0) ::close(folder_);
  if (scratchFolder_ >= 0) ::close(scratchFolder_);
  if (ownsDescriptor_) ::close(descriptor_);
}

bool OutputFile::Write(std::string_view bytes, Fault& error) {
  // One write may take only part of the bytes, so the rest is offered again; a call interrupted by
  // a signal is repeated.
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) {
      readerLeft_ = errno == EPIPE;
      error = CannotWrite(SystemFault(errno));
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

std::string OutputFile::FileForLibrary(Fault& error) {
  if (temporary_) return temporary_->Path();
  // The scratch file is made once; later calls return the same path until Sync has passed its
  // bytes on.
  if (!scratch_) {
    const std::string folder = TemporaryFolder();
    scratchFolder_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    Fault why = scratchFolder_ < 0 ? SystemFault(errno) : Fault();
    if (scratchFolder_ >= 0)
      scratch_ = TemporaryFile::Create(scratchFolder_, folder + "/", "lavior-calc", why);
    if (!scratch_) {
      error = Because("cannot make a temporary file in " + folder,
                      "не удаётся создать временный файл в папке " + QuotedFileName(folder), why);
      return "";
    }
  }
  return scratch_->Path();
}

bool OutputFile::CopyScratch(Fault& error) {
  char block[1 << 16];
  for (off_t offset = 0;;) {
    // Reading at an explicit offset makes the copy independent of the descriptor's own position.
    const ssize_t got = ::pread(scratch_->Descriptor(), block, sizeof block, offset);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      error = Because("cannot read back the temporary file for " + name_,
                      "не удаётся прочитать временный файл для " + QuotedFileName(name_), SystemFault(errno));
      return false;
    }
    if (got == 0) return true;
    if (!Write(std::string_view(block, static_cast<std::size_t>(got)), error)) return false;
    offset += got;
  }
}

bool OutputFile::Sync(Fault& error) {
  if (scratch_ && !CopyScratch(error)) return false;
  // Dropped once copied, so that the Sync inside Commit does not send the same bytes twice.
  scratch_.reset();
  // A target written straight is finished here. For a replacement, synced_ lets Commit follow an
  // earlier Sync without closing the file again.
  if (!temporary_ || synced_) return true;
  if (!temporary_->SyncAndClose()) {
    error = CannotWrite(SystemFault(errno));
    return false;
  }
  synced_ = true;
  return true;
}

bool OutputFile::Commit(Fault& error) {
  if (!Sync(error)) return false;
  // Bytes written straight have already reached their target, so there is nothing to rename.
  if (!temporary_) return true;
  if (!temporary_->RenameTo(targetName_, true)) {
    error = CannotWrite(SystemFault(errno));
    return false;
  }
  // The new name on the disk too, not only the data.
  ::fsync(folder_);
  return true;
}
