// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

/// The program's icon, the scalable picture of a line over the ground line that the launcher
/// shows too, built into the program.
QIcon ProgramIcon();

/// The help button's question mark, a light face over a dark shadow, drawn from scalable
/// pictures at whatever size and screen ratio the button asks; grey while disabled.
QIcon HelpButtonIcon();
