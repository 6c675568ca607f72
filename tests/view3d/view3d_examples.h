// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdlib>
#include <cstring>

#include "geometry/stretches.h"

// The eight example lines of the window, as the user gives them: (abscissa, depth, height).
struct Example {
  const char* name;
  SpacePoint a;
  SpacePoint b;
};
constexpr Example kExamples[] = {
    {"horizontal", {-30, 20, 50}, {30, 50, 50}}, {"frontal", {-30, 40, 30}, {30, 40, 50}},
    {"vertical", {0, 40, 20}, {0, 40, 50}},      {"de punta", {0, 20, 40}, {0, 50, 40}},
    {"de perfil", {0, 20, 100}, {0, 50, 20}},    {"oblicua", {-40, 20, 60}, {40, 40, 20}},
    {"paralela", {-80, 40, 20}, {40, 40, 20}},   {"corta LT", {-80, 0, 0}, {60, 40, 70}},
};
inline const Example& ExampleNamed(const char* name) {
  for (const Example& e : kExamples) {
    if (std::strcmp(e.name, name) == 0) return e;
  }
  std::abort();
}
