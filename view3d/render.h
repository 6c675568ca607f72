// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>

#include "geometry/stretches.h"
#include "graphics/canvas.h"
#include "view3d/projection.h"
#include "view3d/view_model.h"
#include "view3d/view_state.h"

// The 3D view drawn on a canvas of its own, through that canvas's pen, brush and font alone:
// it never touches the graphics layer's target, so the picture and the view never interfere.

/// Palette colours of the view.
namespace view3d_colors {
constexpr std::uint8_t kBackground = 0;       // black
constexpr std::uint8_t kSeenStretch = 11;     // light cyan, thick and solid
constexpr std::uint8_t kHiddenStretch = 11;   // light cyan, thin and dashed
constexpr std::uint8_t kProjection = 15;      // white: the line's projections
constexpr std::uint8_t kSeenProjection = 3;   // cyan, thick: the seen stretch's, as the picture
constexpr std::uint8_t kReference = 12;       // light red, as the picture's reference lines
constexpr std::uint8_t kProjecting = 7;       // light grey, dotted
constexpr std::uint8_t kTraceReference = 14;  // yellow dash-dot-dot, as in the picture
constexpr std::uint8_t kGroundLine = 13;      // light magenta, as in the picture
constexpr std::uint8_t kProfilePlane = 6;     // orange
constexpr std::uint8_t kLabel = 15;           // white
constexpr std::uint8_t kHiddenQuadrant = 7;   // light grey labels of quadrants II to IV
constexpr std::uint8_t kPointMark = 15;       // A and B
constexpr std::uint8_t kProjectionMark = 12;  // a, b, a`, b`: light red inside a yellow ring
constexpr std::uint8_t kRing = 14;
constexpr std::uint8_t kTraceMark = 14;        // h and v`: yellow
constexpr std::uint8_t kGroundTraceMark = 12;  // h` and v: light red
}  // namespace view3d_colors

/// Flat fill and bright edge of each half of the projection planes.
struct FaceColors {
  std::uint8_t fill;
  std::uint8_t edge;
};
FaceColors FaceColorsOf(Region half);

/// What does not depend on the line, on the whole canvas: the background, the four half-planes,
/// the quadrant labels and the ground line.
void RenderBackground(Canvas& canvas, const ViewModel& model, const ViewProjection& projection);
/// The line's part over the background: the profile plane, the line, its projections, the
/// projecting and reference lines, and the marks with their labels.
void RenderForeground(Canvas& canvas, const ViewModel& model, const ViewProjection& projection);
/// Draws the model on the whole canvas as the camera sees it: background, then foreground.
void RenderViewModel(Canvas& canvas, const ViewModel& model, const ViewProjection& projection);

/// The 3D view of the line AB: builds the model for the view's fold and draws it with the
/// view's camera, fitted to the canvas.
void RenderView3D(Canvas& canvas, SpacePoint a, SpacePoint b, const ViewState& view);

/// Draws the view again and again as the line moves, keeping the background of the last view
/// and canvas size: a new line then costs a copy of the background and the line's own drawing.
/// Gives the same pixels as RenderView3D.
class View3DRenderer {
 public:
  void Render(Canvas& canvas, SpacePoint a, SpacePoint b, const ViewState& view);

 private:
  std::unique_ptr<Canvas> background_;
  ViewState backgroundView_;
};
