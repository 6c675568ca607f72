// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/view3d_frames.h"

#include <algorithm>
#include <bit>
#include <cstddef>

#include "view3d/construction_render.h"
#include "view3d/render.h"

View3DFrames::View3DFrames(int width, int height)
    : canvas_(width, height),
      background_(width, height),
      tiles_(static_cast<std::size_t>((canvas_.Height() + kTileRows - 1) / kTileRows)),
      previous_(tiles_.size()) {
  canvas_.SetPixelOrder(PixelOrder::kRgbaBytes);
  background_.SetPixelOrder(PixelOrder::kRgbaBytes);
  changed_.reserve(4 * tiles_.size() * 32);
}

void View3DFrames::Render(SpacePoint a, SpacePoint b, const ViewState& view,
                          const Constructions& shown, double scale) {
  const ViewModel model = LetteredViewModel(a, b, view.fold);
  const ViewProjection projection = ProjectionFor(view, Width(), Height());
  const ConstructionModel constructions = LetteredConstructionModel(a, b, view.fold, shown);
  const bool whole =
      !kept_ || !(view_ == view) || scale_ != scale || notation_ != CurrentNotation();
  if (whole) {
    // A fresh canvas, so that the background starts from the pen, brush and font it always
    // starts from.
    background_ = Canvas(Width(), Height());
    background_.SetPixelOrder(PixelOrder::kRgbaBytes);
    RenderBackground(background_, model, projection, scale);
    background_.TakeDirty();
    kept_ = true;
    view_ = view;
    scale_ = scale;
    notation_ = CurrentNotation();
  }
  if (whole) {
    canvas_ = background_;
  } else {
    // Only the tiles where the last frame differed from the background are put back.
    canvas_.RestoreFrom(background_, TileAreas(tiles_));
  }
  RenderConstructionPlanes(canvas_, constructions, projection);
  RenderForeground(canvas_, model, projection, scale);
  RenderConstructionItems(canvas_, constructions, projection);
  previous_.swap(tiles_);
  FindTiles(canvas_.TakeDirty());
  if (whole) {
    NoteWhole();
  } else {
    NoteChanged();
  }
}

void View3DFrames::RenderPlanes(SpacePoint a, SpacePoint b, const ViewState& view, double scale) {
  ViewModel planes = LetteredViewModel(a, b, view.fold);
  std::erase_if(planes.marks, [](const ViewMark& mark) { return mark.kind != MarkKind::Quadrant; });
  planes.segments.clear();
  planes.profile = false;
  RenderViewModel(canvas_, planes, ProjectionFor(view, Width(), Height()), scale);
  canvas_.TakeDirty();
  // The next frame of a line starts from a background drawn anew.
  kept_ = false;
  NoteWhole();
}

/// Marks the tiles inside `drawn` where the canvas differs from the background; outside
/// `drawn` the canvas is the background.
void View3DFrames::FindTiles(const PixelRect& drawn) {
  std::fill(tiles_.begin(), tiles_.end(), 0);
  if (drawn.Empty()) return;
  const int right = drawn.left + drawn.width;
  const int bottom = drawn.top + drawn.height;
  const int stride = canvas_.Stride();
  for (int band = drawn.top / kTileRows; band * kTileRows < bottom; ++band) {
    const int top = std::max(band * kTileRows, drawn.top);
    const int last = std::min((band + 1) * kTileRows, bottom);
    std::uint64_t marks = 0;
    for (int column = drawn.left / kTileColumns; column * kTileColumns < right; ++column) {
      const int from = std::max(column * kTileColumns, drawn.left);
      const int to = std::min((column + 1) * kTileColumns, right);
      for (int y = top; y < last; ++y) {
        const std::ptrdiff_t row = static_cast<std::ptrdiff_t>(y) * stride;
        const std::uint32_t* drawnRow = canvas_.Bits() + row;
        const std::uint32_t* backRow = background_.Bits() + row;
        if (!std::equal(drawnRow + from, drawnRow + to, backRow + from)) {
          marks |= std::uint64_t{1} << column;
          break;
        }
      }
    }
    tiles_[static_cast<std::size_t>(band)] = marks;
  }
}

/// The rectangles of the runs of marked tiles, band after band.
std::vector<PixelRect> View3DFrames::TileAreas(const std::vector<std::uint64_t>& tiles,
                                               const std::vector<std::uint64_t>* more) const {
  std::vector<PixelRect> areas;
  for (std::size_t band = 0; band < tiles.size(); ++band) {
    std::uint64_t marks = tiles[band] | (more != nullptr ? (*more)[band] : 0);
    const int top = static_cast<int>(band) * kTileRows;
    const int height = std::min(kTileRows, Height() - top);
    while (marks != 0) {
      const int first = std::countr_zero(marks);
      const int run = std::countr_one(marks >> first);
      marks &= run + first >= 64 ? 0 : ~std::uint64_t{0} << (first + run);
      const int left = first * kTileColumns;
      const int width = std::min((first + run) * kTileColumns, Width()) - left;
      areas.push_back(PixelRect{left, top, width, height});
    }
  }
  return areas;
}

void View3DFrames::NoteChanged() {
  changed_.clear();
  for (const PixelRect& area : TileAreas(tiles_, &previous_)) {
    changed_.insert(changed_.end(), {area.left, area.top, area.width, area.height});
  }
}
void View3DFrames::NoteWhole() { changed_.assign({0, 0, Width(), Height()}); }
