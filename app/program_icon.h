// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

/// The program's icon, the scalable picture of a line over the ground line that the launcher
/// shows too, built into the program.
QIcon ProgramIcon();
