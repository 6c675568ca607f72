// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/png_writer.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <vector>

#include "graphics/canvas.h"

namespace {

/// Bits gathered least significant first, as deflate packs them.
class BitWriter {
 public:
  // Starts a new zero byte whenever used_ is 0, so only set bits need writing. Bits(1, 1) and then
  // Bits(1, 2) leave 0x03 in the first byte, with three bits used.
  void Bits(std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) {
      if (used_ == 0) bytes_.push_back('\0');
      if ((value >> i) & 1U) bytes_.back() = static_cast<char>(bytes_.back() | (1 << used_));
      used_ = (used_ + 1) % 8;
    }
  }
  /// A Huffman code: deflate sends its bits from the most significant one.
  void Code(std::uint32_t code, int length) {
    // Bits sends the low bit first, so the code goes out one bit at a time from the top to keep
    // its own order.
    for (int i = length - 1; i >= 0; --i) Bits((code >> i) & 1U, 1);
  }
  // Unused high bits of the last byte stay zero. This empties the writer without resetting used_,
  // so it must be the last call.
  std::string Take() { return std::move(bytes_); }

 private:
  std::string bytes_;
  int used_ = 0;
};

// The fixed literal/length code: 0-143 in 8 bits from 0x30, 144-255 in 9 bits from 0x190,
// 256-279 in 7 bits from 0, 280-287 in 8 bits from 0xC0.
void Literal(BitWriter& out, int symbol) {
  if (symbol < 144) {
    out.Code(0x30 + symbol, 8);
  } else if (symbol < 256) {
    out.Code(0x190 + symbol - 144, 9);
  } else if (symbol < 280) {
    out.Code(symbol - 256, 7);
  } else {
    out.Code(0xC0 + symbol - 280, 8);
  }
}

constexpr std::array<int, 29> kLengthBase = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                             15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                             67, 83, 99, 115, 131, 163, 195, 227, 258};
// Each count spans the gap to the next base: base 11 with one extra bit covers 11 and 12. Length
// 258 has an entry of its own with no extra bits.
constexpr std::array<int, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                              2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> kDistanceBase = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> kDistanceExtra = {0, 0, 0,  0,  1,  1,  2,  2,  3,  3,
                                                4, 4, 5,  5,  6,  6,  7,  7,  8,  8,
                                                9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Needs length 3..258 and distance 1..32768; a smaller value would give index -1 into the tables.
void Match(BitWriter& out, int length, int distance) {
  // The last code whose base does not pass the value, then the rest in its extra bits.
  const int l = static_cast<int>(std::upper_bound(kLengthBase.begin(), kLengthBase.end(), length) -
                                 kLengthBase.begin() - 1);
  // Length 20 falls under base 19 at index 12, so symbol 269 goes out, followed by the remainder 1
  // in two extra bits.
  Literal(out, 257 + l);
  out.Bits(static_cast<std::uint32_t>(length - kLengthBase[l]), kLengthExtra[l]);
  const int d =
      static_cast<int>(std::upper_bound(kDistanceBase.begin(), kDistanceBase.end(), distance) -
                       kDistanceBase.begin() - 1);
  // Distance codes all take five bits. Distance 100 falls under base 97, so code 13 goes out, then
  // 3 in five extra bits.
  out.Code(static_cast<std::uint32_t>(d), 5);
  out.Bits(static_cast<std::uint32_t>(distance - kDistanceBase[d]), kDistanceExtra[d]);
}

// The farthest distance the tables can express: 24577 plus the 8191 that 13 extra bits hold.
constexpr int kWindow = 32768;
constexpr int kMinMatch = 3;
constexpr int kMaxMatch = 258;
// How many earlier places with the same three bytes are tried: enough for the long runs and
// repeated rows of a picture.
constexpr int kChainSteps = 48;

/// One final block of fixed codes: literals, and matches found through chains of earlier
/// places that start with the same three bytes.
std::string Deflate(std::string_view data) {
  BitWriter out;
  out.Bits(1, 1);  // the last block
  out.Bits(1, 2);  // fixed Huffman codes
  const int size = static_cast<int>(data.size());
  // head keeps the latest place of each three-byte key, and previous links each place to the one
  // before it with the same key, -1 ending the chain. A search therefore runs from the nearest
  // place to the farthest.
  std::unordered_map<std::uint32_t, int> head;
  std::vector<int> previous(static_cast<std::size_t>(size), -1);
  // Reads three bytes, so callers first check that at + kMinMatch does not pass size. The key
  // holds the bytes themselves, not a hash, so every candidate matches in at least three.
  const auto key = [&](int at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(data[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(data[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(data[at + 2])) << 16;
  };
  const auto remember = [&](int at) {
    if (at + kMinMatch > size) return;
    auto [it, fresh] = head.try_emplace(key(at), at);
    if (!fresh) {
      previous[static_cast<std::size_t>(at)] = it->second;
      it->second = at;
    }
  };
  int at = 0;
  while (at < size) {
    int bestLength = 0;
    int bestDistance = 0;
    if (at + kMinMatch <= size) {
      const auto found = head.find(key(at));
      int candidate = found == head.end() ? -1 : found->second;
      // Keeps the comparison inside the data. A match may run into the bytes it is producing:
      // "aaaaaa" becomes one literal and a match of length 5 at distance 1.
      const int longest = std::min(kMaxMatch, size - at);
      // Places only get older along a chain, so the first one beyond the window ends the search.
      for (int step = 0; candidate >= 0 && at - candidate <= kWindow && step < kChainSteps;
           ++step) {
        int length = 0;
        while (length < longest && data[candidate + length] == data[at + length]) ++length;
        // Only a strictly longer match replaces the best, so among equal lengths the nearest wins,
        // which never needs more distance bits.
        if (length > bestLength) {
          bestLength = length;
          bestDistance = at - candidate;
          if (length == longest) break;
        }
        candidate = previous[static_cast<std::size_t>(candidate)];
      }
    }
    if (bestLength >= kMinMatch) {
      Match(out, bestLength, bestDistance);
      // Places inside the match are entered too, in rising order, so later matches can start at
      // them and the chains stay sorted.
      for (int i = 0; i < bestLength; ++i) remember(at + i);
      at += bestLength;
    } else {
      Literal(out, static_cast<unsigned char>(data[at]));
      remember(at);
      ++at;
    }
  }
  Literal(out, 256);  // end of block
  return out.Take();
}

void BigEndian(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

void Chunk(std::string& png, std::string_view type, std::string_view data) {
  // The length counts the data alone, while the checksum covers the type as well.
  BigEndian(png, static_cast<std::uint32_t>(data.size()));
  const std::string typed = std::string(type) + std::string(data);
  png += typed;
  BigEndian(png, Crc32(typed));
}

}  // namespace

std::uint32_t Crc32(std::string_view bytes) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      // One table entry is the effect of shifting eight bits through the reflected polynomial,
      // which lets the loop below take a whole byte at a time.
      for (int k = 0; k < 8; ++k) c = (c & 1U) != 0 ? 0xEDB88320U ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t crc = 0xFFFFFFFFU;
  for (char byte : bytes) crc = table[(crc ^ static_cast<unsigned char>(byte)) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFU;
}

std::uint32_t Adler32(std::string_view bytes) {
  constexpr std::uint32_t kModulus = 65521;
  std::uint32_t a = 1;
  std::uint32_t b = 0;
  for (char byte : bytes) {
    // Reducing at each byte keeps both sums under 65521, so they fit the two 16-bit halves of the
    // result. Empty input gives 1.
    a = (a + static_cast<unsigned char>(byte)) % kModulus;
    b = (b + a) % kModulus;
  }
  return b << 16 | a;
}

std::string ZlibCompress(std::string_view bytes) {
  // CMF 0x78: deflate with a 32 KiB window; FLG 0x01 makes 0x7801 a multiple of 31.
  std::string stream = "\x78\x01";
  stream += Deflate(bytes);
  // The checksum is taken over the uncompressed bytes, not over the deflate output.
  BigEndian(stream, Adler32(bytes));
  return stream;
}

std::string EncodePng(const std::uint32_t* pixels, int width, int height, int stride) {
  // The colours in order of first use; past 256 the picture goes out as RGB.
  std::vector<std::uint32_t> palette;
  std::unordered_map<std::uint32_t, int> index;
  // The limit is tested between rows, so a row is finished even after the 257th colour, and the
  // remaining rows are then skipped.
  for (int y = 0; y < height && palette.size() <= 256; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint32_t rgb = pixels[static_cast<std::size_t>(y) * stride + x] & 0xFFFFFF;
      // The size is read before the push, so a new colour is mapped to the very position it takes
      // in the palette.
      if (index.try_emplace(rgb, static_cast<int>(palette.size())).second) palette.push_back(rgb);
    }
  }
  const bool indexed = palette.size() <= 256;

  // Each row is its filter byte (0, none) and then its pixels.
  std::string raw;
  raw.reserve(static_cast<std::size_t>(height) * (1 + width * (indexed ? 1 : 3)));
  for (int y = 0; y < height; ++y) {
    raw += '\0';
    for (int x = 0; x < width; ++x) {
      const std::uint32_t rgb = pixels[static_cast<std::size_t>(y) * stride + x] & 0xFFFFFF;
      if (indexed) {
        // With at most 256 colours the scan above covered every row, so at() finds each colour and
        // its index fits in a byte.
        raw += static_cast<char>(index.at(rgb));
      } else {
        raw += static_cast<char>(rgb >> 16);
        raw += static_cast<char>((rgb >> 8) & 0xFF);
        raw += static_cast<char>(rgb & 0xFF);
      }
    }
  }

  std::string png = "\x89PNG\r\n\x1a\n";
  std::string header;
  BigEndian(header, static_cast<std::uint32_t>(width));
  BigEndian(header, static_cast<std::uint32_t>(height));
  header += '\x08';                     // bits per sample
  header += indexed ? '\x03' : '\x02';  // palette or RGB
  header += std::string(3, '\0');       // deflate, adaptive filtering, no interlace
  Chunk(png, "IHDR", header);
  // PNG requires the palette before the image data, with entries in the order the indices refer
  // to.
  if (indexed) {
    std::string entries;
    for (std::uint32_t rgb : palette) {
      entries += static_cast<char>(rgb >> 16);
      entries += static_cast<char>((rgb >> 8) & 0xFF);
      entries += static_cast<char>(rgb & 0xFF);
    }
    Chunk(png, "PLTE", entries);
  }
  Chunk(png, "IDAT", ZlibCompress(raw));
  Chunk(png, "IEND", "");
  return png;
}

std::string EncodePng(const Canvas& canvas) {
  return EncodePng(canvas.Bits(), canvas.Width(), canvas.Height(), canvas.Stride());
}

std::string Base64(std::string_view bytes) {
  static constexpr char kDigits[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t left = std::min<std::size_t>(3, bytes.size() - i);
    std::uint32_t group = 0;
    for (std::size_t k = 0; k < 3; ++k) {
      group = group << 8 | (k < left ? static_cast<unsigned char>(bytes[i + k]) : 0U);
    }
    for (std::size_t k = 0; k < 4; ++k) {
      // n input bytes in a group give n + 1 digits, and padding fills the rest. The single byte
      // 0x4D makes the group 0x4D0000 and comes out as "TQ==".
      text += k <= left ? kDigits[(group >> (18 - 6 * k)) & 0x3F] : '=';
    }
  }
  return text;
}
