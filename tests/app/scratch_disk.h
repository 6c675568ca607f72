// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Places for writes to fail for real: a small tmpfs of the test's own that can be filled up or
// mounted read-only, and special files (a FIFO, the "full" device, a socket) made in a folder of
// the test's own, never the system's /dev. Mounting and mknod need root (the tests run as root
// in CI); a test skips with the reason where they are not allowed.

#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <cstring>

/// A tmpfs of `size` (as mount takes it: "64k") mounted on a fresh folder, unmounted when it
/// goes. mounted() is false, with the reason in why(), where mounting is not allowed.
class ScratchDisk {
 public:
  explicit ScratchDisk(const char* size = "64k", bool readOnly = false) {
    if (!folder_.isValid()) {
      why_ = QStringLiteral("no temporary folder");
      return;
    }
    const QByteArray options = QByteArray("size=") + size;
    const unsigned long flags = readOnly ? MS_RDONLY : 0;
    if (mount("tmpfs", QFile::encodeName(folder_.path()).constData(), "tmpfs", flags,
              options.constData()) != 0) {
      why_ = QStringLiteral("cannot mount a tmpfs here (%1): run as root to test a full disk")
                 .arg(QString::fromLocal8Bit(std::strerror(errno)));
      return;
    }
    mounted_ = true;
  }
  ~ScratchDisk() {
    if (mounted_) umount2(QFile::encodeName(folder_.path()).constData(), MNT_DETACH);
  }
  ScratchDisk(const ScratchDisk&) = delete;
  ScratchDisk& operator=(const ScratchDisk&) = delete;

  bool mounted() const { return mounted_; }
  QString why() const { return why_; }
  QString filePath(const QString& name) const { return folder_.filePath(name); }
  QString path() const { return folder_.path(); }

  /// Fills the disk with a file of its own until at most `room` bytes are left free; false
  /// when the filler could not be written even that far.
  bool Fill(qint64 room = 0) {
    QFile filler(filePath(QStringLiteral(".filler")));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
      return false;
    }
    const QByteArray page(4096, 'x');
    while (Free() > room) {
      const qint64 step = std::min<qint64>(page.size(), Free() - room);
      if (filler.write(page.constData(), step) != step) break;
    }
    filler.close();
    return Free() <= room;
  }

  /// Bytes still free on the disk.
  qint64 Free() const {
    struct statvfs info {};
    if (statvfs(QFile::encodeName(folder_.path()).constData(), &info) != 0) return 0;
    return static_cast<qint64>(info.f_bavail) * static_cast<qint64>(info.f_frsize);
  }

 private:
  QTemporaryDir folder_;
  bool mounted_ = false;
  QString why_;
};

/// Makes a special file at path: "fifo", "full" (the character device 1:7, which takes no byte)
/// or "socket"; the reason when it cannot, empty when done.
inline QString MakeSpecial(const QString& path, const QString& kind) {
  const QByteArray name = QFile::encodeName(path);
  int result = -1;
  if (kind == QLatin1String("fifo")) {
    result = mkfifo(name.constData(), 0644);
  } else if (kind == QLatin1String("full")) {
    result = mknod(name.constData(), S_IFCHR | 0666, makedev(1, 7));
  } else if (kind == QLatin1String("socket")) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (fd >= 0 && static_cast<std::size_t>(name.size()) < sizeof address.sun_path) {
      std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
      result = bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    }
    if (fd >= 0) close(fd);
  }
  if (result == 0) return {};
  const int error = errno;
  const QString why = QStringLiteral("cannot make a %1 (%2)")
                          .arg(kind, QString::fromLocal8Bit(std::strerror(error)));
  return kind == QLatin1String("full") ? why + QStringLiteral(": run as root to test device nodes")
                                       : why;
}

/// What kind of thing is at path, links not followed: "file", "folder", "fifo", "device",
/// "socket", "link", or "none".
inline QString KindAt(const QString& path) {
  struct stat info {};
  if (lstat(QFile::encodeName(path).constData(), &info) != 0) return QStringLiteral("none");
  if (S_ISREG(info.st_mode)) return QStringLiteral("file");
  if (S_ISDIR(info.st_mode)) return QStringLiteral("folder");
  if (S_ISFIFO(info.st_mode)) return QStringLiteral("fifo");
  if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) return QStringLiteral("device");
  if (S_ISSOCK(info.st_mode)) return QStringLiteral("socket");
  if (S_ISLNK(info.st_mode)) return QStringLiteral("link");
  return QStringLiteral("other");
}

/// The whole contents of a plain file.
inline QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// Writes a plain file with contents, for a test's setup.
inline bool Put(const QString& path, const QByteArray& contents) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size() && file.flush();
}
