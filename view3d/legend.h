// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

/// The caption under the 3D view that tells what the hatching of each half-plane means, in the
/// current language.
std::string HatchingLegend();
