/*
 * Works out the sides of a piece type from the spelling of its enum name. IsAOTO finds the family
 * of the type and then the digit that stands for the side; TypeWith and SpliteFragMent_Str both
 * build on its answer. The order of the enum, its names and the family table therefore have to
 * change together.
 */
#include "board/pieces/fragments.h"

#include "engine/core/enum_names.h"

namespace devava::FragmentsExtension {
namespace {

/// A run of types that have the same border sides.
struct Family {
  Fragments last;
  /// The sides that the digits of a name stand for, as letters of `kSideLetters`.
  std::string_view freeSides;
};

constexpr std::string_view kSideLetters = "TRBL";
// Must stay in the order of the enum, as the binary search in IsAOTO relies on it. The letters
// follow the order of the digits in the names.
constexpr Family kFamilies[] = {
    {Fragments::L_T_1_1, "RB"},  {Fragments::T_1_1_1, "LBR"}, {Fragments::R_T_1_1, "LB"},
    {Fragments::R_1_1_1, "TLB"}, {Fragments::R_B_1_1, "TL"},  {Fragments::B_1_1_1, "LTR"},
    {Fragments::L_B_1_1, "TR"},  {Fragments::L_1_1_1, "TRB"}, {Fragments::C_1_1_1_1, "LTBR"},
};

}  // namespace

FragmentAOTU IsAOTO(Fragments type, FragmentDirection side) {
  const auto sideIndex = static_cast<size_t>(side);
  if (type < Fragments::L_T_0_0 || type >= Fragments::MAX || sideIndex >= kSideLetters.size()) return FragmentAOTU::MAX;

  const std::string_view freeSides = std::ranges::lower_bound(kFamilies, type, {}, &Family::last)->freeSides;
  const size_t digit = freeSides.find(kSideLetters[sideIndex]);
  if (digit == std::string_view::npos) return FragmentAOTU::Edge;
  const std::string name = EnumName(type);
  // Digits stand two characters apart. For T_0_1_0 the letters are "LBR": the bottom is letter 1,
  // so index 2 + 2 holds '1', a tab, and the right is letter 2, so index 2 + 4 holds '0', a blank.
  return name[name.find_first_of("01") + 2 * digit] == '1' ? FragmentAOTU::TUChuLai : FragmentAOTU::AOJinQu;
}

Fragments TypeWith(FragmentAOTU top, FragmentAOTU right, FragmentAOTU down, FragmentAOTU left) {
  for (int value = 0; value < static_cast<int>(Fragments::MAX); ++value) {
    const auto type = static_cast<Fragments>(value);
    if (IsAOTO(type, FragmentDirection::TOP) == top && IsAOTO(type, FragmentDirection::RIGHT) == right &&
        IsAOTO(type, FragmentDirection::DOWN) == down && IsAOTO(type, FragmentDirection::LEFT) == left) {
      return type;
    }
  }
  // Reached for sides that no family has, such as borders at both top and bottom.
  return Fragments::MAX;
}

std::string_view SpliteFragMent_Str(Fragments type, FragmentDirection side) {
  // Indexed by the value of FragmentAOTU, so the entries must keep its order.
  constexpr std::string_view kDigits[] = {"-1", "0", "1", ""};
  return kDigits[static_cast<int>(IsAOTO(type, side))];
}

}  // namespace devava::FragmentsExtension
