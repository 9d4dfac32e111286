#include "config/preference.h"

#include "app/debug_my.h"
#include "app/game_times.h"
#include "engine/core/log.h"
#include "engine/storage/preferences.h"

namespace devava {
namespace {

int Read(std::string_view key, int fallback) { return Preferences::Instance().GetInt(key, fallback); }
std::string Read(std::string_view key, const std::string& fallback) {
  return Preferences::Instance().GetText(key, fallback);
}
// A text that is no time would read as the smallest one, which counts as unset only at the next start, and until
// then puts the value some seven hundred thousand days back.
DateTime Read(std::string_view key, DateTime fallback) {
  const std::string text = Preferences::Instance().GetText(key);
  if (IsUnsetTime(text)) return fallback;
  if (const DateTime time = GameTimes::GetTime(text); time != DateTime()) return time;
  logging::Warning("{} holds \"{}\", which is no time; it is read as {}", key, text, GameTimes::GetTime(fallback));
  return fallback;
}

void Write(std::string_view key, int value) { Preferences::Instance().SetInt(key, value); }
void Write(std::string_view key, const std::string& value) { Preferences::Instance().SetText(key, value); }
void Write(std::string_view key, DateTime value) { Write(key, GameTimes::GetTime(value)); }

}  // namespace

bool IsUnsetTime(std::string_view text) {
  return text.empty() || text == "NoTime" || text == GameTimes::GetTime(DateTime());
}

template <class T>
Preference<T>::Preference(std::string_view key, T fallback, PreferenceLoad load)
    : key(key), fallback(fallback), value(std::move(fallback)) {
  if (load == PreferenceLoad::AtOnce) Load();
}

template <class T>
void Preference<T>::Set(T newValue) {
  value = std::move(newValue);
  Write(key, value);
}

template <class T>
void Preference<T>::Load() {
  Set(Read(key, fallback));
}

template class Preference<int>;
template class Preference<std::string>;
template class Preference<DateTime>;

ReportedCount::ReportedCount(std::string_view key, std::string_view property, Report report)
    : count(key), property(property), report(report) {
  Set(Get());
}

void ReportedCount::Set(int value) {
  count.Set(value);
  report(value);
  DeBug_My::Log("{}:{}", property, value);
}

// The key exists only once the flag has been cleared.
OneWayFlag::OneWayFlag(std::string_view key) : flag(key, 1, PreferenceLoad::OnDemand) { Set(Read(key, 1)); }

void OneWayFlag::Set(int value) {
  if (value == 0) flag.Set(0);
}

}  // namespace devava
