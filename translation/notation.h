// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

/// How the projections are lettered. Designed: a on H and a` on V, the traces h and v with h` and
/// v`. Primes: A′ on H and A″ on V, the traces H′, H″, V′, V″. Subscripts: A₁ on H and A₂ on V,
/// the traces H₁, H₂, V₁, V₂. Portuguese (the schools of Portugal): A₁ and A₂, the horizontal
/// trace H₁, H₂ and the frontal trace F₁, F₂. English (first-angle orthographic projection): a in
/// plan and a′ in elevation, the horizontal trace HT in plan with h′ on the xy line, the vertical
/// trace VT in elevation with v on the xy line.
enum class Notation { Designed, Primes, Subscripts, Portuguese, English };

/// The lettering every picture, view and text uses; Designed until changed.
Notation CurrentNotation();
void SetNotation(Notation notation);

/// The name of a notation in settings and links: "diseno", "primas", "subindices", "portuguesa",
/// "inglesa".
std::string_view NotationKey(Notation notation);
/// The notation a key names; false, leaving `notation` alone, for any other text.
bool NotationFromKey(std::string_view key, Notation& notation);
/// The lettering the schools of a language use: the Portuguese one for "pt", the English one for
/// "en", the designed one for Spanish and the languages of Spain's schools.
Notation SchoolNotation(std::string_view language);
/// The lettering to start with, or to take when the language changes to `language`: the one
/// `remembered` names (the user's own choice, as a key), else the school's of that language.
Notation ChooseStartNotation(std::string_view remembered, std::string_view language = "es");

/// A projection's designed letter ("a", "a`", "h", "v`", and "a``" for the profile projection)
/// in the current notation (A′, A″, A‴ or A₁, A₂, A₃, F₂, HT, a′, ...); any other text comes back
/// unchanged.
std::string Lettered(std::string_view designed);
/// The name of the horizontal trace (`horizontal`) or of the vertical one as a text names the
/// point itself: h and v in the designed notation, H and V with primes or subscripts, H and F in
/// the Portuguese one, HT and VT in the English one.
std::string TraceName(bool horizontal);

/// Whether the schools of the lettering measure abscissas positive to the left of the origin, so
/// that every picture draws the ground line's abscissas growing leftwards: the Portuguese one.
bool AbscissasGrowLeftward(Notation notation);
/// The letters of the horizontal (`horizontal`) or the frontal projection plane where a picture
/// names the planes: ν₀ and φ₀ in the Portuguese lettering; empty in the others, which leave the
/// planes unlettered.
std::string PlaneName(bool horizontal);
