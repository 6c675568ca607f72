// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

/// The SHA-256 digest of `size` bytes, as 64 lowercase hex digits.
std::string Sha256Hex(const std::uint8_t* data, std::size_t size);
