// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPalette>

/// The colours of the light desktop theme the window was laid out under, every role of every
/// colour group given, with the window's own black ground. A window that carries it looks the
/// same under any desktop theme: its controls inherit it instead of the system's colours.
QPalette DesignedPalette();
