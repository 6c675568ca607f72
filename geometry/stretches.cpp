// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/stretches.h"

#include <algorithm>
#include <cstddef>

namespace {

// Products of two parameters' parts need up to 96 bits.
__extension__ typedef __int128 Wide;

/// An exact rational num / den with den > 0, wide enough for midpoints of parameters.
struct Exact {
  Wide num;
  Wide den;
};

Exact FromParameter(const LineParameter& t) { return {t.num, t.den}; }

int Sign(Wide v) { return (v > 0) - (v < 0); }

/// -1, 0 or +1 as p lies before, at or after q.
int Compare(const Exact& p, const Exact& q) { return Sign(p.num * q.den - q.num * p.den); }

/// t where base + t * step is zero (step != 0), with a positive denominator.
LineParameter ZeroOf(std::int64_t base, std::int64_t step) {
  return step > 0 ? LineParameter{-base, step} : LineParameter{base, -step};
}

/// Sign of base + t * step at t = p.num / p.den, p.den > 0.
int SignAt(std::int64_t base, std::int64_t step, const Exact& p) {
  return Sign(Wide{base} * p.den + Wide{step} * p.num);
}

Region RegionOf(int depthSign, int heightSign) {
  if (depthSign == 0 && heightSign == 0) return Region::GroundLine;
  if (depthSign == 0) return heightSign > 0 ? Region::VerticalUpper : Region::VerticalLower;
  if (heightSign == 0) return depthSign > 0 ? Region::HorizontalFront : Region::HorizontalBack;
  if (heightSign > 0) return depthSign > 0 ? Region::QuadrantI : Region::QuadrantII;
  return depthSign > 0 ? Region::QuadrantIV : Region::QuadrantIII;
}

struct Cut {
  LineParameter t;
  Border border;
};

}  // namespace

Hiding HidingOf(Region region) {
  switch (region) {
    case Region::QuadrantII:
    case Region::HorizontalBack:
      return Hiding::ByVertical;
    case Region::QuadrantIV:
    case Region::VerticalLower:
      return Hiding::ByHorizontal;
    case Region::QuadrantIII:
      return Hiding::ByBoth;
    default:
      // The first quadrant and its two faces, closed: depth and height both at least 0.
      return Hiding::Seen;
  }
}

StretchReport DescribeStretches(SpacePoint a, SpacePoint b) {
  StretchReport report;
  // The line in the user's terms: depth ad + t dd, height az + t dz.
  const std::int64_t ad = a.depth;
  const std::int64_t az = a.height;
  const std::int64_t dx = std::int64_t{b.x} - a.x;
  const std::int64_t dd = std::int64_t{b.depth} - a.depth;
  const std::int64_t dz = std::int64_t{b.height} - a.height;
  // The stretches are told in the order of increasing abscissa, else depth, else height.
  const std::int64_t key = dx != 0 ? dx : (dd != 0 ? dd : dz);

  if (key == 0) {
    // A = B: one point, one stretch without bounds.
    const Region region = RegionOf(Sign(ad), Sign(az));
    report.stretches.push_back({region, HidingOf(region), std::nullopt, std::nullopt});
    return report;
  }

  if (dz != 0) report.traceH = ZeroOf(az, dz);
  if (dd != 0) report.traceV = ZeroOf(ad, dd);
  const bool inV = ad == 0 && dd == 0;
  const bool inH = az == 0 && dz == 0;
  report.profile = dx == 0 && dd != 0 && dz != 0;

  std::vector<Cut> cuts;
  if (inV && inH) {
    report.attitude = Attitude::InGroundLine;
  } else if (inH) {
    report.attitude = Attitude::InHorizontal;
    if (report.traceV) cuts.push_back({*report.traceV, Border::V});
  } else if (inV) {
    report.attitude = Attitude::InVertical;
    if (report.traceH) cuts.push_back({*report.traceH, Border::H});
  } else if (dd == 0 && dz == 0) {
    report.attitude = Attitude::ParallelToGroundLine;
  } else if (dd == 0) {
    report.attitude = Attitude::ParallelToVertical;
    cuts.push_back({*report.traceH, Border::H});
  } else if (dz == 0) {
    report.attitude = Attitude::ParallelToHorizontal;
    cuts.push_back({*report.traceV, Border::V});
  } else if (Compare(FromParameter(*report.traceH), FromParameter(*report.traceV)) == 0) {
    // depth and height reach zero together: the line passes through the ground line
    report.attitude = Attitude::CutsGroundLine;
    cuts.push_back({*report.traceH, Border::GroundLine});
  } else {
    report.attitude = Attitude::Oblique;
    cuts.push_back({*report.traceH, Border::H});
    cuts.push_back({*report.traceV, Border::V});
  }

  // Along the telling order t grows when the key does, and falls otherwise.
  std::sort(cuts.begin(), cuts.end(), [key](const Cut& p, const Cut& q) {
    const int order = Compare(FromParameter(p.t), FromParameter(q.t));
    return key > 0 ? order < 0 : order > 0;
  });

  for (std::size_t i = 0; i <= cuts.size(); ++i) {
    std::optional<LineParameter> before = i > 0 ? std::optional(cuts[i - 1].t) : std::nullopt;
    std::optional<LineParameter> after = i < cuts.size() ? std::optional(cuts[i].t) : std::nullopt;
    if (key < 0) std::swap(before, after);
    // A parameter strictly inside the stretch: the midpoint of two bounds, one step past a
    // single bound, or A itself for an unbounded stretch.
    Exact inside{0, 1};
    if (before && after) {
      inside = {Wide{before->num} * after->den + Wide{after->num} * before->den,
                Wide{2} * before->den * after->den};
    } else if (before) {
      inside = {Wide{before->num} + before->den, before->den};
    } else if (after) {
      inside = {Wide{after->num} - after->den, after->den};
    }
    const Region region = RegionOf(SignAt(ad, dd, inside), SignAt(az, dz, inside));
    report.stretches.push_back({region, HidingOf(region), before, after});
    if (i < cuts.size()) report.borders.push_back(cuts[i].border);
  }
  return report;
}
