// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

struct xcb_connection_t;

/// True when Qt, started with `platforms` as QT_QPA_PLATFORM gives them ("xcb", "wayland;xcb",
/// "offscreen", empty when unset), can end up only on X11, and so aborts when no X server
/// answers: xcb is named, or nothing is named and no Wayland compositor is announced.
bool NeedsXServer(std::string_view platforms, bool waylandDisplay);

/// A connection to the X server that DISPLAY names, open while the object lives. An X server
/// that loses its last client resets itself, and a connection made during the reset fails: the
/// check keeps its own open until Qt has made the program's.
class XServerConnection {
 public:
  XServerConnection();
  ~XServerConnection();
  XServerConnection(const XServerConnection&) = delete;
  XServerConnection& operator=(const XServerConnection&) = delete;

  /// True when the server accepted the connection.
  bool Answers() const;

 private:
  xcb_connection_t* connection_;
};
