// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

/// The installed family that stands for a face name of the original platform: "Default" (any
/// case), "MS Sans Serif" and "Arial" become Liberation Sans, "MS Serif" DejaVu Serif,
/// "MS LineDraw" DejaVu Sans Mono; other names are kept.
std::string ResolveFontFace(std::string_view face);
