// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

class QByteArray;
class QString;

// Every file the program writes (pictures, worksheets, settings) goes through one routine that
// leaves either the new file whole or the old one untouched: the bytes are ready in memory, go to
// a temporary file beside the target with every call checked (each write, fsync, close), and the
// temporary file takes the target's name by a rename only when all of that succeeded. A name
// that holds something other than a plain file (a device, a pipe, a folder, a socket) is never
// renamed over; a symbolic link is followed, and the file it points to is the one replaced.

/// Why a file could not be written.
struct WriteFault {
  enum class Kind { System, Folder, Device, Fifo, Socket, EmptyName };
  Kind kind = Kind::System;
  int error = 0;  // the system's error number, for Kind::System
};

/// Writes bytes as the file at path (a name in the system's own encoding), whole or not at all;
/// nothing when done, else why not. An existing file keeps its permissions.
std::optional<WriteFault> WriteFileWhole(const std::string& path, std::string_view bytes);

/// The fault in the words of the current language, such as "no queda espacio en el disco".
std::string FaultReason(const WriteFault& fault);

/// The same for a name the program holds as text; on failure puts "path: reason", the path shown
/// with its control characters escaped, in *error.
bool WriteFileWhole(const QString& path, const QByteArray& bytes, QString* error);

/// "path: reason" in the current language, the path shown with its control characters escaped.
QString FaultMessage(const QString& path, const WriteFault& fault);
