#pragma once

#include <string_view>

namespace devava {

/// The type of a piece. The letters name its border sides (`C` has none), and each digit is one of the other sides: 1 a
/// tab, 0 a blank. Saved boards hold these values by number. `MAX` is no type.
// clang-format off
enum class Fragments {
  // Right, bottom.
  L_T_0_0, L_T_0_1, L_T_1_0, L_T_1_1,
  // Left, bottom, right.
  T_0_0_0, T_0_0_1, T_0_1_0, T_1_0_0, T_0_1_1, T_1_1_0, T_1_0_1, T_1_1_1,
  // Left, bottom.
  R_T_0_0, R_T_0_1, R_T_1_0, R_T_1_1,
  // Top, left, bottom.
  R_0_0_0, R_0_0_1, R_0_1_0, R_1_0_0, R_0_1_1, R_1_1_0, R_1_0_1, R_1_1_1,
  // Top, left.
  R_B_0_0, R_B_0_1, R_B_1_0, R_B_1_1,
  // Left, top, right.
  B_0_0_0, B_0_0_1, B_0_1_0, B_1_0_0, B_0_1_1, B_1_1_0, B_1_0_1, B_1_1_1,
  // Top, right.
  L_B_0_0, L_B_0_1, L_B_1_0, L_B_1_1,
  // Top, right, bottom.
  L_0_0_0, L_0_0_1, L_0_1_0, L_1_0_0, L_0_1_1, L_1_1_0, L_1_0_1, L_1_1_1,
  // Left, top, bottom, right.
  C_0_0_0_0, C_0_0_0_1, C_0_0_1_0, C_0_0_1_1, C_0_1_0_0, C_0_1_0_1, C_0_1_1_0, C_0_1_1_1,
  C_1_0_0_0, C_1_0_0_1, C_1_0_1_0, C_1_0_1_1, C_1_1_0_0, C_1_1_0_1, C_1_1_1_0, C_1_1_1_1,
  MAX,
};
// clang-format on

/// A side of a piece type, clockwise. `PieceDirection` runs the other way round.
enum class FragmentDirection { TOP, RIGHT, DOWN, LEFT, MAX };
inline constexpr FragmentDirection kFragmentSides[] = {FragmentDirection::TOP, FragmentDirection::RIGHT,
                                                       FragmentDirection::DOWN, FragmentDirection::LEFT};

/// What a side is: a border, a blank, a tab.
enum class FragmentAOTU { Edge, AOJinQu, TUChuLai, MAX };

/// The tab variant of a side. `EdgeShape` is a border's.
enum class PieceEdgeShape { NoChoose = -200, EdgeShape = 0, Shape1, Shape2, Shape3, Shape4, Shape5, MAX };

namespace FragmentsExtension {

/// `MAX` for a value that is no type or no side.
FragmentAOTU IsAOTO(Fragments type, FragmentDirection side);
/// The type whose sides are these; `MAX` when there is none.
Fragments TypeWith(FragmentAOTU top, FragmentAOTU right, FragmentAOTU down, FragmentAOTU left);
/// The same as a digit: "1" a tab, "0" a blank, "-1" a border; else empty.
std::string_view SpliteFragMent_Str(Fragments type, FragmentDirection side);

/// Whether the type has a border side. `MAX` counts as one that has.
constexpr bool IsEdge(Fragments type) { return type < Fragments::C_0_0_0_0 || type >= Fragments::MAX; }
inline bool IsEdge(Fragments type, FragmentDirection side) { return IsAOTO(type, side) == FragmentAOTU::Edge; }

}  // namespace FragmentsExtension
}  // namespace devava
