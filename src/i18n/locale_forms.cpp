#include "i18n/locale_forms.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>

#include <fmt/format.h>
#include <unicode/dtitvfmt.h>
#include <unicode/dtptngen.h>
#include <unicode/gregocal.h>
#include <unicode/plurrule.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/uchar.h>

#include "engine/core/singleton.h"
#include "engine/core/strings.h"
#include "engine/scene/object.h"
#include "i18n/device_language.h"
#include "i18n/mulit_language_manager_text.h"

namespace devava {
namespace {

/// ICU's formatters are slow to make and quick to use: each is made once per locale and pattern.
class IcuFormats : public Singleton<IcuFormats> {
 public:
  /// From a skeleton, which the locale orders and spells ("MMMMd"), or else from a pattern, which it only spells.
  const icu::DateFormat* Date(const std::string& locale, std::string_view form, bool skeleton) {
    auto& format = dates[Key(locale, form) + (skeleton ? "" : "|pattern")];
    if (!format) {
      UErrorCode status = U_ZERO_ERROR;
      const icu::Locale place(locale.c_str());
      if (skeleton) {
        format.reset(icu::DateFormat::createInstanceForSkeleton(Unicode(form), place, status));
      } else {
        format = std::make_unique<icu::SimpleDateFormat>(Unicode(form), place, status);
      }
      if (U_FAILURE(status)) format.reset();
      if (format) format->setTimeZone(*icu::TimeZone::getGMT());
    }
    return format.get();
  }

  const icu::DateIntervalFormat* Interval(const std::string& locale, std::string_view skeleton) {
    auto& format = intervals[Key(locale, skeleton)];
    if (!format) {
      UErrorCode status = U_ZERO_ERROR;
      format.reset(icu::DateIntervalFormat::createInstance(Unicode(skeleton), icu::Locale(locale.c_str()), status));
      if (U_FAILURE(status)) format.reset();
      if (format) format->setTimeZone(*icu::TimeZone::getGMT());
    }
    return format.get();
  }

  /// The locale's pattern of a month and its year, less the abbreviated word for "year" that some languages write
  /// after the figures ("июнь 2022 г."): over the month of a calendar the year stands alone, and in upper case the
  /// abbreviation reads as a shout ("ИЮНЬ 2022 Г.").
  const std::string& MonthAndYear(const std::string& locale) {
    auto [found, added] = monthAndYear.try_emplace(locale);
    if (!added) return found->second;
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::DateTimePatternGenerator> patterns(
        icu::DateTimePatternGenerator::createInstance(icu::Locale(locale.c_str()), status));
    icu::UnicodeString pattern = U_SUCCESS(status) ? patterns->getBestPattern(u"yMMMM", status) : u"MMMM y";
    if (U_FAILURE(status)) pattern = u"MMMM y";
    // A quoted word and its full stop right after the year and a blank, as "y 'г'.".
    const int32_t open = pattern.indexOf(u'\'');
    const int32_t close = open < 0 ? -1 : pattern.indexOf(u'\'', open + 1);
    int32_t start = open;
    while (start > 0 && u_isUWhiteSpace(pattern.charAt(start - 1))) --start;
    if (close > open + 1 && start > 0 && start < open && pattern.charAt(start - 1) == u'y' &&
        pattern.charAt(close + 1) == u'.') {
      pattern.remove(start, close + 2 - start);
    }
    return found->second = pattern.toUTF8String(found->second);
  }

  /// Whether the locale writes a month before its day ("M月d日", "MMM d").
  bool MonthBeforeDay(const std::string& locale) {
    auto [found, added] = monthBeforeDay.try_emplace(locale, false);
    if (!added) return found->second;
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::DateTimePatternGenerator> patterns(
        icu::DateTimePatternGenerator::createInstance(icu::Locale(locale.c_str()), status));
    if (U_FAILURE(status)) return false;
    const icu::UnicodeString pattern = patterns->getBestPattern(u"MMMd", status);
    const int32_t month = pattern.indexOf(u'M');
    const int32_t day = pattern.indexOf(u'd');
    return found->second = U_SUCCESS(status) && month >= 0 && day >= 0 && month < day;
  }

  const icu::PluralRules* Plurals(const std::string& locale) {
    auto& rules = plurals[locale];
    if (!rules) {
      UErrorCode status = U_ZERO_ERROR;
      rules.reset(icu::PluralRules::forLocale(icu::Locale(locale.c_str()), status));
      if (U_FAILURE(status)) rules.reset();
    }
    return rules.get();
  }

 private:
  static std::string Key(const std::string& locale, std::string_view skeleton) {
    return locale + "|" + std::string(skeleton);
  }
  static icu::UnicodeString Unicode(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
  }

  std::map<std::string, std::unique_ptr<icu::DateFormat>> dates;
  std::map<std::string, std::unique_ptr<icu::DateIntervalFormat>> intervals;
  std::map<std::string, std::unique_ptr<icu::PluralRules>> plurals;
  std::map<std::string, std::string> monthAndYear;
  std::map<std::string, bool> monthBeforeDay;
};

/// Noon UTC of a date, so that no zone moves it to another day.
UDate Noon(int year, int month, int day) {
  UErrorCode status = U_ZERO_ERROR;
  icu::GregorianCalendar calendar(*icu::TimeZone::getGMT(), status);
  calendar.clear();
  calendar.set(year, month - 1, day, 12, 0, 0);
  const UDate date = calendar.getTime(status);
  return U_SUCCESS(status) ? date : 0;
}

/// The thin and narrow blanks between figures and words become plain ones, which every font of the game has.
std::string Utf8(icu::UnicodeString text) {
  text.findAndReplace(icu::UnicodeString(static_cast<UChar32>(0x2009)), icu::UnicodeString(u' '));
  text.findAndReplace(icu::UnicodeString(static_cast<UChar32>(0x202F)), icu::UnicodeString(u' '));
  std::string out;
  return text.toUTF8String(out);
}

bool HasDigit(std::string_view text) {
  return std::ranges::any_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::string IcuLocaleOf(std::string_view language) {
  std::string_view tag = LanguageTag(language);
  if (tag.empty()) tag = "en";
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale locale =
      icu::Locale::forLanguageTag(icu::StringPiece(tag.data(), static_cast<int32_t>(tag.size())), status);
  locale.setKeywordValue("calendar", "gregorian", status);
  locale.setKeywordValue("numbers", "latn", status);
  return U_SUCCESS(status) ? locale.getName() : "en@calendar=gregorian;numbers=latn";
}

ShownDates ShownDates::Active() { return ShownDates(MulitLanguageManagerText::Instance().CurrentLanguage()); }

std::string ShownDates::Format(std::string_view form, bool skeleton, int year, int month, int day) const {
  const icu::DateFormat* format = IcuFormats::Instance().Date(locale, form, skeleton);
  if (!format || month < 1 || month > 12) return "";
  icu::UnicodeString text;
  format->format(Noon(year, month, day), text);
  text.toUpper(icu::Locale(locale.c_str()));
  return Utf8(text);
}

std::string ShownDates::MonthAndDay(int year, int month, int day) const {
  return Format("MMMMd", true, year, month, day);
}

std::string ShownDates::MonthAndYear(int year, int month) const {
  return Format(IcuFormats::Instance().MonthAndYear(locale), false, year, month, 1);
}

// The month of a date, not the month alone: under the day it is read with it, so Russian writes "ИЮН." and not "ИЮНЬ".
std::string ShownDates::ShortMonth(int month) const {
  std::string whole = Format("MMMM", false, 2000, month, 1);
  return HasDigit(whole) ? whole : Format("MMM", false, 2000, month, 1);
}

bool ShownDates::MonthOverDay() const {
  return HasDigit(ShortMonth(1)) && IcuFormats::Instance().MonthBeforeDay(locale);
}

void StackDayAndMonth(Handle<Object> day, Handle<Object> month) {
  if (!day || !month || !day->Parent() || day->Parent() != month->Parent()) return;
  // Heights from the placements themselves, so that a group that is hidden, and not laid out, is stacked all the same.
  const auto height = [](const Handle<Object>& part) -> std::optional<float> {
    const Placement& at = part->GetPlacement();
    if (at.anchorMin.y == at.anchorMax.y) return at.sizeDelta.y;
    return std::nullopt;
  };
  const Handle<Object> parent = day->Parent();
  const std::optional<float> parentHeight = height(parent) ? height(parent) : std::optional<float>(parent->Height());
  if (!height(day) || !height(month)) return;
  // The part's lower edge, measured up from the parent's.
  const auto bottom = [&](const Handle<Object>& part) {
    const Placement& at = part->GetPlacement();
    return at.anchorMin.y * *parentHeight + at.anchoredPosition.y - at.pivot.y * *height(part);
  };
  const auto moveTo = [&](const Handle<Object>& part, float lower) {
    Vec2 position = part->AnchoredPosition();
    position.y += lower - bottom(part);
    part->SetAnchoredPosition(position);
  };
  const Handle<Object> upper = ShownDates::Active().MonthOverDay() ? month : day;
  const Handle<Object> lower = upper == month ? day : month;
  if (bottom(upper) >= bottom(lower) + *height(lower)) return;
  const float low = std::min(bottom(day), bottom(month));
  const float high = std::max(bottom(day) + *height(day), bottom(month) + *height(month));
  moveTo(lower, low);
  moveTo(upper, high - *height(upper));
}

std::string ShownDates::DayRange(DateTime first, DateTime last) const {
  // Where a month's short name cuts the word that goes with its number ("thg 6" for "tháng 6"), the days are written
  // in figures, day first, as such a language writes them by hand: "11–31/3/2022". So does Portuguese, whose short
  // form spends two words and a stop on the month ("11 – 31 de mar. de 2022"): "11 a 31/3/2022".
  const std::string whole = Format("MMMM", false, 2000, 1, 1);
  const bool portuguese = language == "Portuguese";
  if (portuguese || (HasDigit(whole) && whole != Format("MMM", false, 2000, 1, 1))) {
    const std::string_view to = portuguese ? " a " : "–";
    if (first.Year() != last.Year()) {
      return fmt::format("{}/{}/{}{}{}/{}/{}", first.Day(), first.Month(), first.Year(), to, last.Day(), last.Month(),
                         last.Year());
    }
    if (first.Month() != last.Month()) {
      return fmt::format("{}/{}{}{}/{}/{}", first.Day(), first.Month(), to, last.Day(), last.Month(), last.Year());
    }
    return fmt::format("{}{}{}/{}/{}", first.Day(), to, last.Day(), last.Month(), last.Year());
  }
  const icu::DateIntervalFormat* format = IcuFormats::Instance().Interval(locale, "yMMMd");
  if (!format) return "";
  const icu::DateInterval days(Noon(first.Year(), first.Month(), first.Day()),
                               Noon(last.Year(), last.Month(), last.Day()));
  icu::UnicodeString text;
  icu::FieldPosition position;
  UErrorCode status = U_ZERO_ERROR;
  format->format(&days, text, position, status);
  return U_SUCCESS(status) ? Utf8(text) : "";
}

std::string PluralCategory(std::string_view language, int64_t count) {
  const icu::PluralRules* rules = IcuFormats::Instance().Plurals(IcuLocaleOf(language));
  if (!rules) return "other";
  std::string category;
  return rules->select(static_cast<double>(count)).toUTF8String(category);
}

std::string LocalisedCount(std::string_view key, int64_t count, std::string_view defaultOne,
                           std::string_view defaultOther) {
  const MulitLanguageManagerText& texts = MulitLanguageManagerText::Instance();
  const std::string base(key);
  const std::string* text = texts.Find(base + "_" + PluralCategory(texts.CurrentLanguage(), count));
  if (!text) text = texts.Find(base + "_other");
  // A text that reads alike for every count, as "Hints x{0}", may have no forms of its own.
  if (!text) text = texts.Find(base);
  return strings::Fill(text ? std::string_view(*text) : count == 1 ? defaultOne : defaultOther, count);
}

}  // namespace devava
