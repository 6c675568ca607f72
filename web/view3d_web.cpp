// SPDX-License-Identifier: GPL-3.0-or-later
// The 3D view of the page's line: a canvas of its own at the size the page asks for, the camera
// and fold the user sets, and the explanation of which stretches are seen. The line is
// always the session's (read through BreloxPoint), so the view follows every change of A or B.

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "geometry/stretches.h"
#include "graphics/canvas.h"
#include "view3d/render.h"
#include "view3d/view_state.h"
#include "web/picture_copy.h"

extern "C" int BreloxPoint(int index);

namespace {

/// The largest view the page may ask for: enough for a wide panel on a dense screen, small
/// enough that the canvas, its background and the copy fit in the module's fixed memory.
constexpr int kMaxWidth = 1200;
constexpr int kMaxHeight = 1000;

struct View3D {
  ViewState view = DefaultView();
  View3DRenderer renderer;
  std::unique_ptr<Canvas> canvas;
  std::unique_ptr<PictureCopy> copy;
  int width = 0;
  int height = 0;
  std::string explanation;  // the last text handed out by BreloxView3DExplanation
};

View3D& State() {
  static View3D state;
  return state;
}

SpacePoint PointA() { return {BreloxPoint(0), BreloxPoint(1), BreloxPoint(2)}; }
SpacePoint PointB() { return {BreloxPoint(3), BreloxPoint(4), BreloxPoint(5)}; }

}  // namespace

extern "C" {

/// Draws the 3D view of the current line at width x height pixels (each kept within 1 and the
/// largest size) and returns its RGBA copy, row after row; BreloxView3DWidth and
/// BreloxView3DHeight give the size drawn.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* BreloxView3DRender(int width, int height) {
  View3D& s = State();
  width = std::clamp(width, 1, kMaxWidth);
  height = std::clamp(height, 1, kMaxHeight);
  if (width != s.width || height != s.height) {
    // The old buffers go first, so that the new ones find room in the fixed memory.
    s.canvas.reset();
    s.copy.reset();
    s.renderer = View3DRenderer();
    s.canvas = std::make_unique<Canvas>(width, height);
    s.copy = std::make_unique<PictureCopy>(width, height);
    s.width = width;
    s.height = height;
  }
  s.renderer.Render(*s.canvas, PointA(), PointB(), s.view);
  s.canvas->TakeDirty();
  s.copy->Invalidate();
  s.copy->Update(s.canvas->Bits(), s.canvas->Stride(), 0, 0, width, height);
  return s.copy->Bytes();
}
EMSCRIPTEN_KEEPALIVE int BreloxView3DWidth() { return State().width; }
EMSCRIPTEN_KEEPALIVE int BreloxView3DHeight() { return State().height; }
EMSCRIPTEN_KEEPALIVE int BreloxView3DMaxWidth() { return kMaxWidth; }
EMSCRIPTEN_KEEPALIVE int BreloxView3DMaxHeight() { return kMaxHeight; }

/// A drag by (dx, dy) pixels turns the camera; the scene follows the pointer.
EMSCRIPTEN_KEEPALIVE void BreloxView3DDrag(double dx, double dy) {
  State().view = DragOrbit(State().view, dx, dy);
}

/// One arrow key: 0 left, 1 right, 2 up, 3 down; other numbers do nothing.
EMSCRIPTEN_KEEPALIVE void BreloxView3DKey(int key) {
  if (key < 0 || key > 3) return;
  State().view = KeyOrbit(State().view, static_cast<OrbitKey>(key));
}

/// The camera back to where the view opens; the fold stays.
EMSCRIPTEN_KEEPALIVE void BreloxView3DReset() { State().view = ResetView(State().view); }

/// The fold of the horizontal plane in degrees, kept within 0..90.
EMSCRIPTEN_KEEPALIVE void BreloxView3DSetFold(double degrees) {
  State().view = Folded(State().view, degrees);
}
EMSCRIPTEN_KEEPALIVE double BreloxView3DFold() { return State().view.fold; }
EMSCRIPTEN_KEEPALIVE double BreloxView3DAzimuth() { return State().view.azimuth; }
EMSCRIPTEN_KEEPALIVE double BreloxView3DElevation() { return State().view.elevation; }

/// Which stretches of the current line are seen and which hidden, in sentences of the current
/// language.
EMSCRIPTEN_KEEPALIVE const char* BreloxView3DExplanation() {
  View3D& s = State();
  s.explanation = ExplainStretches(DescribeStretches(PointA(), PointB()));
  return s.explanation.c_str();
}

}  // extern "C"
