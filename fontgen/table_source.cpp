// SPDX-License-Identifier: GPL-3.0-or-later
#include "fontgen/table_source.h"

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <set>
#include <stdexcept>
#include <utility>

namespace {

constexpr std::size_t kColumns = 100;

/// Appends comma-separated items, wrapping lines before they pass the column limit.
class ItemWriter {
 public:
  explicit ItemWriter(std::string& out) : out_(out) {}
  void Add(const std::string& item) {
    if (column_ + item.size() + 1 > kColumns) {
      out_ += '\n';
      column_ = 0;
    }
    out_ += item;
    out_ += ',';
    column_ += item.size() + 1;
  }
  void End() {
    if (column_ > 0) out_ += '\n';
  }

 private:
  std::string& out_;
  std::size_t column_ = 0;
};

/// The value, after checking that the field of type T holds it.
template <typename T>
long long Fitting(long long value, const char* what) {
  if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max()) {
    throw std::runtime_error(std::string(what) + " " + std::to_string(value) +
                             " does not fit the table");
  }
  return value;
}

/// "{a,b,c}": one row of an array of structs.
std::string Braced(std::initializer_list<long long> values) {
  std::string row = "{";
  for (long long value : values) {
    if (row.size() > 1) row += ',';
    row += std::to_string(value);
  }
  row += '}';
  return row;
}

/// "Liberation Sans" -> "LiberationSans", for the names of the arrays.
std::string Identifier(const std::string& family) {
  std::string id;
  for (char c : family) {
    if (c != ' ') id += c;
  }
  return id;
}

/// The glyphs, ink and kerning arrays of one face; the ink of each glyph starts on a byte.
void WriteFace(std::string& out, const std::string& id, const CapturedFace& face,
               const std::vector<std::pair<int, int>>& pairs) {
  const std::string size = std::to_string(face.pixelSize);
  std::vector<std::uint8_t> ink;
  out += "constexpr GlyphInk kGlyphs" + id + size + "[kGlyphCount] = {\n";
  ItemWriter glyphs(out);
  for (const CapturedGlyph& g : face.glyphs) {
    const long long start = Fitting<std::uint16_t>(static_cast<long long>(ink.size()), "ink start");
    for (std::size_t bit = 0; bit < g.ink.size(); ++bit) {
      if (bit % 8 == 0) ink.push_back(0);
      if (g.ink[bit]) ink.back() = static_cast<std::uint8_t>(ink.back() | (1u << (bit % 8)));
    }
    glyphs.Add(Braced({Fitting<std::uint16_t>(g.advance, "advance"), start,
                       Fitting<std::int8_t>(g.left, "left"), Fitting<std::int8_t>(g.top, "top"),
                       Fitting<std::uint8_t>(g.width, "width"),
                       Fitting<std::uint8_t>(g.height, "height")}));
  }
  glyphs.End();
  out += "};\n";

  out += "constexpr std::uint8_t kInk" + id + size + "[] = {\n";
  ItemWriter bytes(out);
  for (std::uint8_t b : ink) bytes.Add(std::to_string(b));
  bytes.End();
  out += "};\n";

  if (pairs.empty()) return;
  out += "constexpr std::int16_t kKern" + id + size + "[] = {\n";
  ItemWriter kern(out);
  for (const auto& pair : pairs) {
    const auto it = face.kern.find(pair);
    kern.Add(std::to_string(Fitting<std::int16_t>(it == face.kern.end() ? 0 : it->second, "kern")));
  }
  kern.End();
  out += "};\n";
}

}  // namespace

std::string TableSource(const std::vector<char32_t>& codes,
                        const std::vector<CapturedFamily>& families) {
  std::string out =
      "// SPDX-License-Identifier: GPL-3.0-or-later\n"
      "// The canvas's glyphs, captured from the installed fonts by fontgen/. Do not edit: run\n"
      "// scripts/make_glyphs.sh to capture them again.\n"
      "// clang-format off\n\n"
      "#include \"graphics/glyph_table.h\"\n\n"
      "namespace {\n\n";
  std::string familyRows;
  for (const CapturedFamily& family : families) {
    const std::string id = Identifier(family.name);
    // Every pair some size of the family adjusts, in the order the canvas searches them.
    std::set<std::pair<int, int>> pairSet;
    for (const CapturedFace& face : family.faces) {
      for (const auto& [pair, kern] : face.kern) pairSet.insert(pair);
    }
    const std::vector<std::pair<int, int>> pairs(pairSet.begin(), pairSet.end());

    std::string faceRows;
    for (const CapturedFace& face : family.faces) {
      out += "// " + family.name + ", " + std::to_string(face.pixelSize) + " pixels\n";
      WriteFace(out, id, face, pairs);
      out += "\n";
      const std::string size = std::to_string(face.pixelSize);
      faceRows += "    {" + size + ", " + std::to_string(face.ascent) + ", " +
                  std::to_string(face.height) + ", kGlyphs" + id + size + ", kInk" + id + size +
                  ", " + (pairs.empty() ? std::string("nullptr") : "kKern" + id + size) + "},\n";
    }
    if (!pairs.empty()) {
      out += "constexpr KernPair kKernPairs" + id + "[] = {\n";
      ItemWriter items(out);
      for (const auto& [first, second] : pairs) {
        items.Add(Braced({Fitting<std::uint8_t>(first, "glyph index"),
                          Fitting<std::uint8_t>(second, "glyph index")}));
      }
      items.End();
      out += "};\n";
    }
    out += "constexpr GlyphFace kFaces" + id + "[] = {\n" + faceRows + "};\n\n";
    familyRows += "    {\"" + family.name + "\", " +
                  (pairs.empty() ? std::string("nullptr") : "kKernPairs" + id) + ", " +
                  std::to_string(pairs.size()) + ", kFaces" + id + ", " +
                  std::to_string(family.faces.size()) + "},\n";
  }
  out += "}  // namespace\n\n";

  out += "const std::uint16_t kGlyphCodes[kGlyphCount] = {\n";
  ItemWriter items(out);
  for (char32_t code : codes) items.Add(std::to_string(Fitting<std::uint16_t>(code, "code")));
  items.End();
  out += "};\n\n";
  out += "const GlyphFamily kGlyphFamilies[kGlyphFamilyCount] = {\n" + familyRows + "};\n";
  return out;
}
