// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Both take the stored coordinates (depths negated) in the order AX, AY, AZ, BX, BY, BZ and
// return UTF-8 text; "÷" is the perpendicular sign.

/// Name of the line AB in the dihedral classification ("OBLICUA", "DE PERFIL", ...).
std::string NameLine(std::int32_t ax, std::int32_t ay, std::int32_t az, std::int32_t bx,
                     std::int32_t by, std::int32_t bz);

/// Definition of the line AB against H, V and LT (" / AL H,V Y L.T. ", ...).
std::string DefineLine(std::int32_t ax, std::int32_t ay, std::int32_t az, std::int32_t bx,
                       std::int32_t by, std::int32_t bz);

/// A name or definition NameLine or DefineLine gives, in the current language; texts of blanks
/// only come back as they are.
std::string ShownLineText(std::string_view text);
