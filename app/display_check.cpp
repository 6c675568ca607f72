// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/display_check.h"

#include <xcb/xcb.h>

bool NeedsXServer(std::string_view platforms, bool waylandDisplay) {
  // Qt's default platform here is xcb; a Wayland session announces its compositor.
  if (platforms.empty()) return !waylandDisplay;
  // Qt tries the platforms of a ';'-separated list in turn; each may carry ':'-options.
  bool x11 = false;
  while (!platforms.empty()) {
    const std::size_t end = platforms.find(';');
    std::string_view entry = platforms.substr(0, end);
    platforms = end == std::string_view::npos ? std::string_view() : platforms.substr(end + 1);
    entry = entry.substr(0, entry.find(':'));
    if (entry == "xcb") {
      x11 = true;
    } else if (entry == "wayland" || entry.substr(0, 8) == "wayland-") {
      if (waylandDisplay) return false;
    } else if (!entry.empty()) {
      // offscreen, vnc, eglfs ...: a platform that needs no X server
      return false;
    }
  }
  return x11;
}

XServerConnection::XServerConnection() : connection_(xcb_connect(nullptr, nullptr)) {}

XServerConnection::~XServerConnection() { xcb_disconnect(connection_); }

bool XServerConnection::Answers() const {
  // xcb_connect never returns null; a failed connection reports its error instead.
  return xcb_connection_has_error(connection_) == 0;
}
