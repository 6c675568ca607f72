// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "geometry/stretches.h"
#include "graphics/canvas.h"
#include "graphics/palette.h"
#include "scene/constructions.h"
#include "translation/notation.h"
#include "view3d/construction_model.h"
#include "view3d/projection.h"
#include "view3d/view_model.h"
#include "view3d/view_state.h"

// The 3D view drawn on a canvas of its own, through that canvas's pen, brush and font alone:
// it never touches the graphics layer's target, so the picture and the view never interfere.
// `scale` is the canvas's pixels per pixel of a screen of ratio 1: the letters, the marks and
// the gaps between them grow by it, so that they read the same size on every screen.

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
constexpr Color kQuadrantPlate = Color::Black;       // under the quadrant numerals
constexpr Color kPointMark = Color::White;           // A and B
constexpr Color kProjectionMark = Color::LightRed;   // a, b, a`, b`: light red inside a yellow ring
constexpr Color kRing = Color::Yellow;
constexpr Color kTraceMark = Color::Yellow;          // h and v`: yellow
constexpr Color kGroundTraceMark = Color::LightRed;  // h` and v: light red
}  // namespace view3d_colors

/// A label's letters and the plate drawn under them.
struct LabelColors {
  Color text;
  Color plate;
};
/// The colours of a quadrant's numeral: quadrant I's brighter than the hidden ones, both on a
/// dark plate, so that each keeps its contrast on every half-plane.
LabelColors QuadrantLabelColors(const std::string& numeral);

/// Flat fill and bright edge of each half of the projection planes.
struct FaceColors {
  Color fill;
  Color edge;
};
FaceColors FaceColorsOf(Region half);

/// What does not depend on the line, on the whole canvas: the background, the four half-planes,
/// the quadrant labels and the ground line.
void RenderBackground(Canvas& canvas, const ViewModel& model, const ViewProjection& projection,
                      double scale = 1);
/// The line's part over the background: the profile plane, the line, its projections, the
/// projecting and reference lines, and the marks with their labels.
void RenderForeground(Canvas& canvas, const ViewModel& model, const ViewProjection& projection,
                      double scale = 1);
/// Draws the model on the whole canvas as the camera sees it: background, then foreground.
void RenderViewModel(Canvas& canvas, const ViewModel& model, const ViewProjection& projection,
                     double scale = 1);

/// The model the view draws for the line AB at the fold, as the lettering wants it: where its
/// schools measure abscissas to the left, mirrored about the middle of the ground line, so that
/// the x axis points to the left while the camera stays where the view puts it.
ViewModel LetteredViewModel(SpacePoint a, SpacePoint b, double fold);
/// The constructions in `shown` for the line AB, mirrored as LetteredViewModel mirrors the line.
ConstructionModel LetteredConstructionModel(SpacePoint a, SpacePoint b, double fold,
                                            const Constructions& shown);

/// The 3D view of the line AB: builds the model for the view's fold and draws it with the
/// view's camera, fitted to the canvas.
void RenderView3D(Canvas& canvas, SpacePoint a, SpacePoint b, const ViewState& view,
                  double scale = 1);
/// The same with the constructions switched on in `shown`: the bisector planes under the line,
/// the rest over it. With every switch off it gives the pixels of the plain view.
void RenderView3D(Canvas& canvas, SpacePoint a, SpacePoint b, const ViewState& view,
                  const Constructions& shown, double scale = 1);

/// Draws the view again and again as the line moves, keeping the background of the last view
/// and canvas size: a new line then costs a copy of the background and the line's own drawing.
/// Gives the same pixels as RenderView3D.
class View3DRenderer {
 public:
  void Render(Canvas& canvas, SpacePoint a, SpacePoint b, const ViewState& view, double scale = 1);
  /// The same with the constructions switched on in `shown`, as RenderView3D draws them.
  void Render(Canvas& canvas, SpacePoint a, SpacePoint b, const ViewState& view,
              const Constructions& shown, double scale = 1);

 private:
  /// The background of the view on the canvas, drawn anew only when the view or size changed.
  void CopyBackground(Canvas& canvas, const ViewModel& model, const ViewProjection& projection,
                      const ViewState& view, double scale);

  std::unique_ptr<Canvas> background_;
  ViewState backgroundView_;
  double backgroundScale_ = 1;
  Notation backgroundNotation_ = Notation::Designed;  // mirrors the planes and letters them
};
