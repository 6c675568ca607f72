// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

/// The window's captions: the drawing fills in those up to PYA_, the recomputation the rest.
enum class Caption {
  trazaH,
  trazaV,
  coory_,
  HX_,
  HY_,
  VX_,
  VY_,
  Label12,
  Label13,
  PXA_,
  PYA_,
  AA_,
  AL_,
  AC_,
  BA_,
  BL_,
  BC_,
  nombre,
  def,
};
constexpr int kCaptionCount = static_cast<int>(Caption::def) + 1;

/// Where the session sends captions; a face implements it.
class Captions {
 public:
  virtual ~Captions() = default;
  virtual void SetCaption(Caption which, const std::string& text) = 0;
};
