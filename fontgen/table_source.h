// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Writes captured glyphs as the C++ source of graphics/generated/glyph_table.cpp.

#include <string>
#include <vector>

#include "fontgen/glyph_capture.h"

/// The source of the glyph table; throws std::runtime_error when a measure does not fit its
/// field.
std::string TableSource(const std::vector<char32_t>& codes,
                        const std::vector<CapturedFamily>& families);
