// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>

#include "geometry/stretches.h"
#include "graphics/canvas.h"
#include "graphics/palette.h"
#include "translation/notation.h"
#include "view3d/projection.h"
#include "view3d/view_model.h"
#include "view3d/view_state.h"

// The 3D view drawn on a canvas of its own, through that canvas's pen, brush and font alone:
// it never touches the graphics layer's target, so the picture and the view never interfere.

/// Palette colours of the view.
namespace view3d_colors {
constexpr Color kBackground = Color::Black;         // black
constexpr Color kSeenStretch = Color::LightCyan;    // light cyan, thick and solid
constexpr Color kHiddenStretch = Color::LightCyan;  // light cyan, thin and dashed
constexpr Color kProjection = Color::White;         // white: the line's projections
constexpr Color kSeenProjection = Color::Cyan;    // cyan, thick: the seen stretch's, as the picture
constexpr Color kReference = Color::LightRed;     // light red, as the picture's reference lines
constexpr Color kProjecting = Color::LightGrey;   // light grey, dotted
constexpr Color kTraceReference = Color::Yellow;  // yellow dash-dot-dot, as in the picture
constexpr Color kGroundLine = Color::LightMagenta;   // light magenta, as in the picture
constexpr Color kProfilePlane = Color::Orange;       // orange
constexpr Color kLabel = Color::White;               // white
constexpr Color kHiddenQuadrant = Color::LightGrey;  // light grey labels of quadrants II to IV
constexpr Color kPointMark = Color::White;           // A and B
constexpr Color kProjectionMark = Color::LightRed;   // a, b, a`, b`: light red inside a yellow ring
constexpr Color kRing = Color::Yellow;
constexpr Color kTraceMark = Color::Yellow;          // h and v`: yellow
constexpr Color kGroundTraceMark = Color::LightRed;  // h` and v: light red
}  // namespace view3d_colors

/// Flat fill and bright edge of each half of the projection planes.
struct FaceColors {
  Color fill;
  Color edge;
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

/// The model the view draws for the line AB at the fold, as the lettering wants it: where its
/// schools measure abscissas to the left, mirrored about the middle of the ground line, so that
/// the x axis points to the left while the camera stays where the view puts it.
ViewModel LetteredViewModel(SpacePoint a, SpacePoint b, double fold);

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
  Notation backgroundNotation_ = Notation::Designed;  // mirrors the planes and letters them
};
