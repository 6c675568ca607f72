// SPDX-License-Identifier: GPL-3.0-or-later
// A canvas with a twin paints its own pixels only when they are read. The faces show the twin
// alone on such screens, yet every drawing would also be painted on the picture: the calls are
// held instead, and drawn in their order, on the same pixels as before, when something reads
// the pixels. The same calls in the same order on the same pixels paint the same picture.

#include <algorithm>
#include <string>
#include <utility>

#include "graphics/canvas.h"
#include "graphics/canvas_pixels.h"

namespace {

using namespace canvas_pixels;

}  // namespace

bool Canvas::ClearsWholePicture(DrawCall::Op op, int a, int b, int c, int d) const {
  const bool solidBrush = brushStyle_ == kSolidBrush || brushStyle_ < 0 || brushStyle_ >= 8;
  return op == DrawCall::Op::kFillRect && solidBrush && a <= 0 && b <= 0 && c >= Width() &&
         d >= Height();
}

bool Canvas::Held(DrawCall::Op op, int a, int b, int c, int d, std::string_view text) {
  if (!Mirrored() || paintingHeld_) return false;
  Record(op, a, b, c, d, text);
  // A drawing starts with a clear of the whole picture, so the calls held stay about one
  // drawing's worth; drawing without such clears is painted now and then.
  constexpr std::size_t kLongestHeld = 20000;
  if (ClearsWholePicture(op, a, b, c, d)) {
    held_.clear();
  } else if (held_.size() >= kLongestHeld) {
    PaintHeld();
  }
  held_.push_back(fine_.Record().pending.back().call);
  // The changed part takes in every pixel the call may paint on this canvas, now: what reads
  // the changed part need not have the pixels painted.
  const bool geometric = geometric_.active;
  const long long pen = geometric ? geometric_.width : PenWidthInUse();
  switch (op) {
    case DrawCall::Op::kPixel:
      MarkDirty(a, b, a, b);
      break;
    case DrawCall::Op::kLine: {
      if (!geometric && pen_.style == kClearPen) break;
      // a round tip w wide reaches w / 2 pixels from the middle line
      const long long reach = !geometric && pen == 1 ? 0 : pen / 2 + 1;
      MarkDirty(std::min(a, c) - reach, std::min(b, d) - reach, std::max(a, c) + reach,
                std::max(b, d) + reach);
      break;
    }
    case DrawCall::Op::kEllipse:
      MarkDirty(std::min(a, c) - pen, std::min(b, d) - pen, std::max(a, c) + pen,
                std::max(b, d) + pen);
      break;
    case DrawCall::Op::kFillRect:
      if (brushStyle_ != kClearBrush) MarkDirty(a, b, c - 1LL, d - 1LL);
      break;
    case DrawCall::Op::kText:
      if (!text.empty()) {
        const auto [left, top, right, bottom] = TextReach(a, b, text, FineGrid{});
        MarkDirty(left, top, right, bottom);
      }
      break;
  }
  return true;
}

void Canvas::PaintHeld() {
  // Each call is drawn with its own pen, brush, font and position; the canvas's own come back
  // afterwards, and so does the changed part, which took in the calls when they were held.
  DrawingState kept = SavedDrawingState();
  const int dirty[4] = {dirtyLeft_, dirtyTop_, dirtyRight_, dirtyBottom_};
  std::vector<DrawCall> calls;
  calls.swap(held_);
  paintingHeld_ = true;
  for (const DrawCall& call : calls) Replay(call);
  paintingHeld_ = false;
  PutDrawingState(std::move(kept));
  dirtyLeft_ = dirty[0];
  dirtyTop_ = dirty[1];
  dirtyRight_ = dirty[2];
  dirtyBottom_ = dirty[3];
  calls.clear();
  held_.swap(calls);  // its memory kept for the next drawing
}

Canvas::DrawingState Canvas::SavedDrawingState() const {
  return DrawingState{pen_,         geometric_, brushStyle_, brushColor_, fontName_, fontSize_,
                      fontCharset_, fontColor_, family_,     face_,       curX_,     curY_};
}

void Canvas::PutDrawingState(DrawingState state) {
  pen_ = state.pen;
  geometric_ = state.geometric;
  brushStyle_ = state.brushStyle;
  brushColor_ = state.brushColor;
  fontName_ = std::move(state.fontName);
  fontSize_ = state.fontSize;
  fontCharset_ = state.fontCharset;
  fontColor_ = state.fontColor;
  family_ = state.family;
  face_ = state.face;
  curX_ = state.curX;
  curY_ = state.curY;
}

PaintBeforeCopy::PaintBeforeCopy(const PaintBeforeCopy& other) {
  static_cast<const Canvas&>(other).PaintHeldCalls();
}

PaintBeforeCopy& PaintBeforeCopy::operator=(const PaintBeforeCopy& other) {
  static_cast<const Canvas&>(other).PaintHeldCalls();
  return *this;
}
