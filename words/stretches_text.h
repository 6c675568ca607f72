// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "geometry/stretches.h"

/// The stretches told in Spanish, as a teacher of technical drawing would: the quadrants crossed
/// in order, the traces as the borders between stretches, and for each stretch whether it is
/// seen and what hides it.
std::string ExplainStretches(const StretchReport& report);
