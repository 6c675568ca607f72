// SPDX-License-Identifier: GPL-3.0-or-later
#include "fontgen/glyph_capture.h"

#include <QColor>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <climits>
#include <cmath>
#include <stdexcept>

namespace {

constexpr QRgb kBlack = 0xFF000000u;
constexpr QRgb kWhite = 0xFFFFFFFFu;

QFont FontOf(const QString& family, int pixelSize) {
  QFont font(family);
  font.setPixelSize(pixelSize);
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

QString TextOf(char32_t code) { return QString::fromUcs4(&code, 1); }

/// A measure in pixels as a whole number of 1/64 pixel, which is how the font engine keeps it.
int InSixtyFourths(qreal pixels, const char* what) {
  const qreal units = pixels * 64;
  if (std::abs(units - std::round(units)) > 1e-6) {
    throw std::runtime_error(std::string(what) + " is not a whole number of 1/64 pixel");
  }
  return static_cast<int>(std::lround(units));
}

/// The pixels a text inks, drawn alone with the pen at (0, 0) on the baseline.
CapturedGlyph InkOf(const QFont& font, const QImage& device, const QString& text) {
  const QFontMetrics metrics(font, &device);
  const int advance = metrics.horizontalAdvance(text);
  const int height = metrics.height();
  // Room around the measured boxes, for ink that strays beyond them.
  const int margin = height + 2;
  const QRect area = QRect(0, -metrics.ascent(), advance, height)
                         .united(metrics.boundingRect(text))
                         .adjusted(-margin, -margin, margin, margin);
  QImage scratch(area.size(), QImage::Format_RGB32);
  scratch.setDotsPerMeterX(device.dotsPerMeterX());
  scratch.setDotsPerMeterY(device.dotsPerMeterY());
  scratch.fill(kBlack);
  {
    QPainter painter(&scratch);
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(kWhite));
    painter.drawText(-area.topLeft(), text);
  }

  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  for (int row = 0; row < scratch.height(); ++row) {
    for (int col = 0; col < scratch.width(); ++col) {
      const QRgb rgb = scratch.pixel(col, row);
      if (rgb == kWhite) {
        left = std::min(left, col);
        right = std::max(right, col);
        top = std::min(top, row);
        bottom = std::max(bottom, row);
      } else if (rgb != kBlack) {
        throw std::runtime_error("grey ink in an unantialiased glyph");
      }
    }
  }
  CapturedGlyph glyph;
  if (left > right) return glyph;  // a blank
  glyph.left = left + area.left();
  glyph.top = top + area.top();
  glyph.width = right - left + 1;
  glyph.height = bottom - top + 1;
  for (int row = top; row <= bottom; ++row) {
    for (int col = left; col <= right; ++col) {
      glyph.ink.push_back(scratch.pixel(col, row) == kWhite);
    }
  }
  return glyph;
}

}  // namespace

bool FamilyInstalled(const QString& family) {
  return QFontInfo(FontOf(family, 16)).family() == family;
}

CapturedFace CaptureFace(const QString& family, int pixelSize, const std::vector<char32_t>& codes) {
  const QFont font = FontOf(family, pixelSize);
  // The canvas measured its text against its own image, an RGB32 image of default resolution.
  const QImage device(1, 1, QImage::Format_RGB32);
  const QFontMetrics metrics(font, &device);
  const QFontMetricsF exact(font, &device);

  CapturedFace face;
  face.pixelSize = pixelSize;
  face.ascent = metrics.ascent();
  face.height = metrics.height();
  for (char32_t code : codes) {
    CapturedGlyph glyph = InkOf(font, device, TextOf(code));
    glyph.advance = InSixtyFourths(exact.horizontalAdvance(TextOf(code)), "an advance");
    face.glyphs.push_back(std::move(glyph));
  }
  // Text is laid out with fractional advances plus the family's kerning of each pair, so a
  // pair's adjustment is what the pair measures beyond its two advances.
  const int n = static_cast<int>(codes.size());
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      const int pair = InSixtyFourths(exact.horizontalAdvance(TextOf(codes[i]) + TextOf(codes[j])),
                                      "a pair's advance");
      const int kern = pair - face.glyphs[i].advance - face.glyphs[j].advance;
      if (kern != 0) face.kern[{i, j}] = kern;
    }
  }
  return face;
}
