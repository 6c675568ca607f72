// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class Canvas;

// Pictures as PNG files without a library: 8-bit palette when the picture has at most 256
// colours (the dihedral pictures have a dozen), 8-bit RGB otherwise, compressed by a small
// deflate (one block of fixed Huffman codes over an LZ77 match search). Written for files that
// travel inside other files, such as the pictures of a question bank.

/// The PNG file of `width` x `height` pixels 0xFFRRGGBB, rows from the top, `stride` pixels apart.
std::string EncodePng(const std::uint32_t* pixels, int width, int height, int stride);
/// The PNG file of the canvas's picture.
std::string EncodePng(const Canvas& canvas);

/// The bytes compressed as a zlib stream (RFC 1950 around RFC 1951).
std::string ZlibCompress(std::string_view bytes);
/// CRC-32 as PNG chunks check it (polynomial 0xEDB88320, reflected).
std::uint32_t Crc32(std::string_view bytes);
/// Adler-32 as zlib streams end with it.
std::uint32_t Adler32(std::string_view bytes);
/// The bytes in base64 (RFC 4648, with padding, no line breaks).
std::string Base64(std::string_view bytes);
