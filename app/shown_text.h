// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

/// A UTF-8 text as a message may echo it: control characters (C0, DEL, C1), the marks that turn
/// the direction of text and the line and paragraph separators are written as escapes ("\n",
/// "\x1b", "\u202e"), and so is every byte that is not valid UTF-8, so that what a user typed can
/// neither break a one-line message in two nor reach the terminal as a command. A backslash
/// stays as it is.
std::string Escaped(std::string_view text);
