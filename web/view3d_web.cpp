// SPDX-License-Identifier: GPL-3.0-or-later
// The 3D view of the page's line: a canvas of its own at the size the page asks for, the camera
// and fold the user sets, and the explanation of which stretches are seen. The line is always
// the session's, so the view follows every change of A or B.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "geometry/stretches.h"
#include "session/construction_captions.h"
#include "view3d/legend.h"
#include "view3d/projection.h"
#include "view3d/render.h"
#include "view3d/view_model.h"
#include "web/view3d_frames.h"
#include "web/web_core.h"
#include "words/stretches_text.h"

namespace {

/// The largest view the page may ask for: enough for a wide panel on a dense screen, small
/// enough that the canvas, its background and the copy fit in the module's fixed memory.
constexpr int kMaxWidth = 1200;
constexpr int kMaxHeight = 1000;
/// Canvas pixels per CSS pixel beyond which letters grow no more.
constexpr double kMaxScale = 4;

SpacePoint PointA(const LinePoints& p) { return {p.ax, p.ad, p.az}; }
SpacePoint PointB(const LinePoints& p) { return {p.bx, p.bd, p.bz}; }

}  // namespace

ByteView WebCore::View3DRender(int width, int height, double scale) {
  View3DState& s = view3d_;
  width = std::clamp(width, 1, kMaxWidth);
  height = std::clamp(height, 1, kMaxHeight);
  if (!s.frames || width != s.frames->Width() || height != s.frames->Height()) {
    // The old buffers go first, so that the new ones find room in the fixed memory.
    s.frames.reset();
    s.frames = std::make_unique<View3DFrames>(width, height);
  }
  const LinePoints points = session_.Points();
  // letters never smaller than on a screen of ratio 1, whatever the page asks
  const double letterScale = std::clamp(scale, 1.0, kMaxScale);
  if (session_.Recomputations() == 0) {
    // Before the first line, as the picture shows its introduction, the view shows the planes,
    // the quadrants and the ground line alone.
    s.frames->RenderPlanes(PointA(points), PointB(points), s.view, letterScale);
  } else {
    s.frames->Render(PointA(points), PointB(points), s.view, session_.Shown(), letterScale);
  }
  const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  return emscripten::val(emscripten::typed_memory_view(bytes, s.frames->Bytes()));
}
RectView WebCore::View3DChanged() const {
  static constexpr std::int32_t kNone[4] = {0, 0, 0, 0};
  if (!view3d_.frames) return emscripten::val(emscripten::typed_memory_view(0, kNone));
  const std::vector<std::int32_t>& changed = view3d_.frames->Changed();
  return emscripten::val(emscripten::typed_memory_view(changed.size(), changed.data()));
}
int WebCore::View3DWidth() const { return view3d_.frames ? view3d_.frames->Width() : 0; }
int WebCore::View3DHeight() const { return view3d_.frames ? view3d_.frames->Height() : 0; }
int WebCore::View3DMaxWidth() const { return kMaxWidth; }
int WebCore::View3DMaxHeight() const { return kMaxHeight; }

void WebCore::View3DDrag(double dx, double dy) {
  // a turn by the user takes the camera over from the fold's animation
  view3d_.fold.Stop();
  view3d_.view = DragOrbit(view3d_.view, dx, dy);
}

void WebCore::View3DKey(int key) {
  if (key < 0 || key > 3) return;
  view3d_.fold.Stop();
  view3d_.view = KeyOrbit(view3d_.view, static_cast<OrbitKey>(key));
}

void WebCore::View3DReset() {
  view3d_.fold.Stop();
  view3d_.view = ResetView(view3d_.view);
}

void WebCore::View3DSetFold(double degrees) { view3d_.view = Folded(view3d_.view, degrees); }
double WebCore::View3DFold() const { return view3d_.view.fold; }

void WebCore::View3DAnimateFold(double now) { view3d_.fold.Press(view3d_.view, now); }
bool WebCore::View3DStepFold(double now) {
  if (!view3d_.fold.Running()) return false;
  view3d_.view = view3d_.fold.Step(view3d_.view, now);
  return view3d_.fold.Running();
}
void WebCore::View3DStopFold() { view3d_.fold.Stop(); }

std::string WebCore::View3DLegend() const { return HatchingLegend(); }

std::string WebCore::View3DExplanation() const {
  if (session_.Recomputations() == 0) return {};
  const LinePoints points = session_.Points();
  return WithConstructionCaptions(
      ExplainStretches(DescribeStretches(PointA(points), PointB(points))), points,
      session_.Shown());
}
