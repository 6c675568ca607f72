// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include "graphics/canvas.h"
#include "scene/constructions.h"
#include "translation/notation.h"
#include "view3d/projection.h"
#include "view3d/view_state.h"

/// The 3D view drawn again at every change of the line, for a page that shows it on a canvas
/// of the screen's own pixels, where a whole frame is many pixels to hand over. The view is
/// drawn in R, G, B, A bytes, as the page's canvas takes them, so the page shows its pixels as
/// they are. The background (planes, quadrants, ground line) is kept while the camera, the size
/// and the letters stay, and each frame is the background with the line drawn over it. Only the
/// tiles where this frame or the last differ from the background are handed over: any other
/// pixel shows the background in both.
/// The pixels are those View3DRenderer draws.
class View3DFrames {
 public:
  /// A black view of width x height pixels.
  View3DFrames(int width, int height);

  int Width() const { return canvas_.Width(); }
  int Height() const { return canvas_.Height(); }

  /// Draws the line AB and the constructions switched on in `shown`, its letters and marks
  /// grown by `scale`.
  void Render(SpacePoint a, SpacePoint b, const ViewState& view, const Constructions& shown,
              double scale);
  /// Draws the planes, the quadrants and the ground line alone, as before the first line.
  void RenderPlanes(SpacePoint a, SpacePoint b, const ViewState& view, double scale);
  /// Makes the next Render draw the background again: the letters' language changed.
  void Forget() { kept_ = false; }

  /// R, G, B, A bytes of the view, row after row; they stay in place while the size does.
  const std::uint8_t* Bytes() const {
    return reinterpret_cast<const std::uint8_t*>(canvas_.Bits());
  }
  /// Left, top, width and height of each rectangle the last call changed, one after another.
  const std::vector<std::int32_t>& Changed() const { return changed_; }

 private:
  /// Rows and columns of a tile; a view is at most 64 tiles wide.
  static constexpr int kTileRows = 16;
  static constexpr int kTileColumns = 32;

  /// Marks the tiles where the canvas differs from the background, looking only inside the
  /// tiles the frame's drawing reached.
  void FindTiles();
  std::vector<PixelRect> TileAreas(const std::vector<std::uint64_t>& tiles,
                                   const std::vector<std::uint64_t>* more = nullptr) const;
  /// Notes the runs of tiles where this frame or the last differ from the background.
  void NoteChanged();
  void NoteWhole();

  Canvas canvas_;
  Canvas background_;
  bool kept_ = false;  // whether background_ holds the background of view_, scale_, notation_
  ViewState view_;
  double scale_ = 1;
  Notation notation_ = Notation::Designed;
  // Per band of kTileRows rows, one bit per tile where the frame differs from the background;
  // the same for the frame before.
  std::vector<std::uint64_t> tiles_;
  std::vector<std::uint64_t> previous_;
  // The finer tiles the frame's drawing reached, and the rectangles of those where the frame
  // differs from the background: what the next frame puts back.
  TileSet reach_;
  std::vector<PixelRect> differing_;
  std::vector<std::int32_t> changed_;
};
