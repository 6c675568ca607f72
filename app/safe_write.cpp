// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/safe_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cerrno>
#include <climits>
#include <random>

#include "app/shown_text.h"
#include "translation/translate.h"

namespace {

/// Symbolic links followed before giving up, as the kernel does (its own limit is 40).
constexpr int kMostLinks = 40;
/// Bytes of the target's name kept in the temporary file's name, so that it stays within
/// NAME_MAX whatever the target's.
constexpr std::size_t kNameKept = 200;

WriteFault System(int error) { return WriteFault{WriteFault::Kind::System, error}; }

/// The fault for something that is there but is not a plain file; nothing for a plain file.
std::optional<WriteFault> NotAFile(mode_t mode) {
  if (S_ISREG(mode)) return std::nullopt;
  if (S_ISDIR(mode)) return WriteFault{WriteFault::Kind::Folder};
  if (S_ISFIFO(mode)) return WriteFault{WriteFault::Kind::Fifo};
  if (S_ISSOCK(mode)) return WriteFault{WriteFault::Kind::Socket};
  return WriteFault{WriteFault::Kind::Device};
}

std::string Folder(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string BaseName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

/// The name that is really replaced: path with its symbolic links followed, the last one
/// possibly naming a file that does not exist yet. Sets *existing to the file found there.
std::optional<WriteFault> Resolve(std::string path, std::string* target,
                                  std::optional<struct stat>* existing) {
  for (int hop = 0; hop <= kMostLinks; ++hop) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0) {
      if (errno != ENOENT) return System(errno);
      *target = path;
      existing->reset();
      return std::nullopt;
    }
    if (!S_ISLNK(info.st_mode)) {
      if (auto fault = NotAFile(info.st_mode)) return fault;
      *target = path;
      *existing = info;
      return std::nullopt;
    }
    std::string link(PATH_MAX, '\0');
    const ssize_t length = readlink(path.c_str(), link.data(), link.size());
    if (length < 0) return System(errno);
    if (static_cast<std::size_t>(length) >= link.size()) return System(ENAMETOOLONG);
    link.resize(static_cast<std::size_t>(length));
    // A relative link is read from the folder that holds it.
    path = link.front() == '/' ? link : Folder(path) + "/" + link;
  }
  return System(ELOOP);
}

/// Creates a temporary file of our own in folder, with the mode a new file gets (0666 less the
/// umask); returns its descriptor, or -1 with errno set.
int CreateTemporary(const std::string& folder, const std::string& name, std::string* created) {
  std::random_device seed;
  std::mt19937 random(seed());
  for (int attempt = 0; attempt < 100; ++attempt) {
    *created = folder + "/." + name.substr(0, kNameKept) + ".brelox-" +
               std::to_string(random() % 1000000000u);
    const int fd = open(created->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

/// Writes all of bytes, going on after a short write or an interrupted call.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // a device that takes nothing and reports no error is full
    if (written == 0) {
      errno = ENOSPC;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

/// Forces the bytes to the disk; a file system without the call (EINVAL) keeps them as well as
/// it can, which is no failure of ours.
bool Sync(int fd) {
  while (fsync(fd) != 0) {
    if (errno == EINTR) continue;
    return errno == EINVAL || errno == ENOTSUP;
  }
  return true;
}

}  // namespace

std::optional<WriteFault> WriteFileWhole(const std::string& path, std::string_view bytes) {
  if (path.empty()) return WriteFault{WriteFault::Kind::EmptyName};
  // What the name finally leads to, links followed; a pipe or a terminal behind a link that
  // cannot be read back as a name (/dev/stdout) is caught here.
  struct stat followed {};
  if (stat(path.c_str(), &followed) == 0) {
    if (auto fault = NotAFile(followed.st_mode)) return fault;
  } else if (errno != ENOENT) {
    return System(errno);
  }
  std::string target;
  std::optional<struct stat> existing;
  if (auto fault = Resolve(path, &target, &existing)) return fault;

  std::string temporary;
  const int fd = CreateTemporary(Folder(target), BaseName(target), &temporary);
  if (fd < 0) return System(errno);
  const auto abandon = [&temporary](int error, int open) {
    if (open >= 0) close(open);
    unlink(temporary.c_str());
    return System(error);
  };
  if (existing) {
    // The replacement keeps the old file's permissions and, where allowed, its owner; a
    // failure here loses nothing, so it does not stop the write.
    (void)fchmod(fd, existing->st_mode & 07777);
    if (existing->st_uid != geteuid() || existing->st_gid != getegid()) {
      (void)fchown(fd, existing->st_uid, existing->st_gid);
    }
  }
  if (!WriteAll(fd, bytes) || !Sync(fd)) return abandon(errno, fd);
  if (close(fd) != 0) return abandon(errno, -1);
  if (rename(temporary.c_str(), target.c_str()) != 0) return abandon(errno, -1);
  // The new name reaches the disk with its folder; the file is whole whatever this returns.
  const int folder = open(Folder(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    (void)fsync(folder);
    close(folder);
  }
  return std::nullopt;
}

std::string FaultReason(const WriteFault& fault) {
  switch (fault.kind) {
    case WriteFault::Kind::Folder:
      return Tr("Archivos", "es una carpeta");
    case WriteFault::Kind::Device:
      return Tr("Archivos", "no es un archivo normal, sino un dispositivo");
    case WriteFault::Kind::Fifo:
      return Tr("Archivos", "no es un archivo normal, sino una tubería (FIFO)");
    case WriteFault::Kind::Socket:
      return Tr("Archivos", "no es un archivo normal, sino un socket");
    case WriteFault::Kind::EmptyName:
      return Tr("Archivos", "falta el nombre del archivo");
    case WriteFault::Kind::System:
      break;
  }
  switch (fault.error) {
    case ENOSPC:
      return Tr("Archivos", "no queda espacio en el disco");
    case EDQUOT:
      return Tr("Archivos", "se ha agotado la cuota de disco");
    case EACCES:
    case EPERM:
      return Tr("Archivos", "permiso denegado");
    case EROFS:
      return Tr("Archivos", "el disco es de solo lectura");
    case ENOENT:
      return Tr("Archivos", "la carpeta no existe");
    case ENOTDIR:
      return Tr("Archivos", "una parte de la ruta no es una carpeta");
    case EISDIR:
      return Tr("Archivos", "es una carpeta");
    case ELOOP:
      return Tr("Archivos", "hay demasiados enlaces simbólicos");
    case ENAMETOOLONG:
      return Tr("Archivos", "el nombre es demasiado largo");
    case EFBIG:
      return Tr("Archivos", "el archivo sería demasiado grande");
    case EIO:
      return Tr("Archivos", "error de lectura o escritura del disco");
    case EMFILE:
    case ENFILE:
      return Tr("Archivos", "hay demasiados archivos abiertos");
    case EBADF:
      return Tr("Archivos", "no está abierto para escribir");
    case EBUSY:
    case ETXTBSY:
      return Tr("Archivos", "el archivo está en uso");
    default:
      return Arg(Tr("Archivos", "error del sistema número %1"), {std::to_string(fault.error)});
  }
}

QString FaultMessage(const QString& path, const WriteFault& fault) {
  return QString::fromStdString(Escaped(path.toStdString()) + ": " + FaultReason(fault));
}

bool WriteFileWhole(const QString& path, const QByteArray& bytes, QString* error) {
  const std::optional<WriteFault> fault =
      WriteFileWhole(QFile::encodeName(path).toStdString(),
                     std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  if (!fault) return true;
  if (error != nullptr) *error = FaultMessage(path, *fault);
  return false;
}
