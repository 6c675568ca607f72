// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

/// How the projections are lettered. Designed: a on H and a` on V, the traces h and v with h` and
/// v`. Primes: A′ on H and A″ on V, the traces H′, H″, V′, V″. Subscripts: A₁ on H and A₂ on V,
/// the traces H₁, H₂, V₁, V₂.
enum class Notation { Designed, Primes, Subscripts };

/// The lettering every picture, view and text uses; Designed until changed.
Notation CurrentNotation();
void SetNotation(Notation notation);

/// The name of a notation in settings and links: "diseno", "primas", "subindices".
std::string_view NotationKey(Notation notation);
/// The notation a key names; false, leaving `notation` alone, for any other text.
bool NotationFromKey(std::string_view key, Notation& notation);
/// The lettering to start with: the one `remembered` names (the user's last choice, as a key),
/// else the designed one.
Notation ChooseStartNotation(std::string_view remembered);

/// A projection's designed letter ("a", "a`", "h", "v`", and "a``" for the profile projection)
/// in the current notation (A′, A″, A‴ or A₁, A₂, A₃); any other text comes back unchanged.
std::string Lettered(std::string_view designed);
