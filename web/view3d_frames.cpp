// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/view3d_frames.h"

#include <algorithm>
#include <bit>
#include <cstddef>

#include "graphics/device_resampler.h"
#include "view3d/construction_render.h"
#include "view3d/render.h"

View3DFrames::View3DFrames(int width, int height)
    : canvas_(width, height),
      background_(width, height),
      tiles_(static_cast<std::size_t>((canvas_.Height() + kTileRows - 1) / kTileRows)),
      previous_(tiles_.size()),
      reach_(canvas_.Width(), canvas_.Height()) {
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
    canvas_.RestoreFrom(background_, differing_);
  }
  reach_.Clear();
  canvas_.NoteReach(&reach_);
  RenderConstructionPlanes(canvas_, constructions, projection);
  RenderForeground(canvas_, model, projection, scale);
  RenderConstructionItems(canvas_, constructions, projection);
  canvas_.NoteReach(nullptr);
  canvas_.TakeDirty();
  previous_.swap(tiles_);
  FindTiles();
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

/// Outside the tiles the drawing reached the canvas is the background: the last frame's
/// differences were put back before it.
void View3DFrames::FindTiles() {
  std::fill(tiles_.begin(), tiles_.end(), 0);
  differing_.clear();
  const int side = TileSet::kTileSide;
  const int columns = reach_.Columns();
  const int stride = canvas_.Stride();
  const std::uint32_t* drawn = canvas_.Bits();
  const std::uint32_t* back = background_.Bits();
  const std::uint64_t* words = reach_.Words();
  const std::size_t count = (static_cast<std::size_t>(columns) * reach_.Rows() + 63) / 64;
  for (std::size_t word = 0; word < count; ++word) {
    for (std::uint64_t bits = words[word]; bits != 0; bits &= bits - 1) {
      const std::size_t bit = word * 64 + static_cast<std::size_t>(std::countr_zero(bits));
      const int row = static_cast<int>(bit / static_cast<std::size_t>(columns));
      const int column = static_cast<int>(bit % static_cast<std::size_t>(columns));
      const int left = column * side;
      const int top = row * side;
      const int width = std::min(side, Width() - left);
      const int last = std::min(top + side, Height());
      bool differs = false;
      for (int y = top; y < last && !differs; ++y) {
        const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(y) * stride + left;
        differs = !std::equal(drawn + at, drawn + at + width, back + at);
      }
      if (!differs) continue;
      tiles_[static_cast<std::size_t>(top / kTileRows)] |= std::uint64_t{1}
                                                           << (left / kTileColumns);
      // Tiles next to each other in a row are put back as one run.
      PixelRect* run = differing_.empty() ? nullptr : &differing_.back();
      if (run != nullptr && run->top == top && run->left + run->width == left) {
        run->width += width;
      } else {
        differing_.push_back(PixelRect{left, top, width, last - top});
      }
    }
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
  // A handful of rectangles rather than a run of tiles each: each costs the page a call.
  for (const PixelRect& area : MergedRects(TileAreas(tiles_, &previous_))) {
    changed_.insert(changed_.end(), {area.left, area.top, area.width, area.height});
  }
}
void View3DFrames::NoteWhole() { changed_.assign({0, 0, Width(), Height()}); }
