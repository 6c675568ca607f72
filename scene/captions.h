#pragma once

#include <string>

/// The window captions the drawing fills in.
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
};

/// Where the drawing sends its captions; the window implements it.
class Captions {
 public:
  virtual ~Captions() = default;
  virtual void SetCaption(Caption which, const std::string& text) = 0;
};
