#include "engine/storage/preferences.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"

namespace devava {

namespace {

constexpr std::string_view kKindNames[] = {"whole number", "number", "text"};

/// The warnings about values of one file that are written; the rest are counted in one more line.
constexpr int kWarningsShown = 20;

/// A key as the file writes it, in one line of the log: its quotes, its control characters escaped, and a long one cut.
std::string Shown(std::string_view key) {
  constexpr size_t kLongest = 60;
  if (key.size() <= kLongest) {
    return nlohmann::json(std::string(key)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
  size_t cut = kLongest;
  while (cut > 0 && (static_cast<unsigned char>(key[cut]) & 0xC0) == 0x80) --cut;
  const std::string start =
      nlohmann::json(std::string(key.substr(0, cut))).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return fmt::format("{}...\" ({} bytes)", std::string_view(start).substr(0, start.size() - 1), key.size());
}

}  // namespace

/// Reads the members of one flat object as they come, without building the document: the time grows with the size of
/// the file alone, and a value however deep costs no more than its bytes.
class Preferences::Reader : public nlohmann::json_sax<nlohmann::json> {
 public:
  Reader(Preferences& preferences, std::string text) : preferences(preferences), text(std::move(text)) {}

  /// False when the text is no JSON object. A number too large for any type costs its member alone.
  bool Read() {
    size_t from = 0;
    for (;;) {
      depth = 0;
      overflow.reset();
      const auto begin = text.begin() + static_cast<std::ptrdiff_t>(from);
      if (nlohmann::json::sax_parse(begin, text.end(), this)) return seenObject;
      if (!overflow || !seenObject) return false;
      // The member that holds it is passed over, and the rest read as an object of its own. A member that holds it
      // deeper down has been warned about already.
      if (depth == 1) Unusable("a number out of range");
      const std::optional<size_t> next = EndOfMember(from + *overflow);
      if (!next) return false;
      if (text[*next] == '}') return true;
      text[*next] = '{';
      from = *next;
    }
  }

  void Finish() const {
    if (warnings > kWarningsShown) {
      logging::Warning("{} holds {} more such values; their defaults are used", preferences.file.filename().string(),
                       warnings - kWarningsShown);
    }
  }

  bool null() override { return Scalar("a null"); }
  bool boolean(bool) override { return Scalar("a boolean"); }
  bool number_integer(number_integer_t value) override {
    if (!AtMember()) return true;
    if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
      return Keep(static_cast<int>(value));
    }
    return Keep(static_cast<double>(value));
  }
  bool number_unsigned(number_unsigned_t value) override {
    if (!AtMember()) return true;
    if (value <= static_cast<number_unsigned_t>(std::numeric_limits<int>::max())) return Keep(static_cast<int>(value));
    return Keep(static_cast<double>(value));
  }
  bool number_float(number_float_t value, const string_t&) override { return AtMember() ? Keep(value) : true; }
  bool string(string_t& value) override {
    if (AtMember()) preferences.values.insert_or_assign(std::move(member), std::move(value));
    return true;
  }
  bool binary(binary_t&) override { return Scalar("binary data"); }
  bool start_object(std::size_t) override { return Open("object"); }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open("array"); }
  bool end_array() override { return Close(); }
  bool key(string_t& name) override {
    if (depth == 1) member = std::move(name);
    return true;
  }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& failure) override {
    constexpr int kNumberOverflow = 406;
    if (failure.id == kNumberOverflow && depth >= 1) overflow = position;
    return false;
  }

 private:
  bool AtMember() const { return depth == 1; }

  bool Keep(double value) {
    if (value < std::numeric_limits<float>::lowest() || value > std::numeric_limits<float>::max()) {
      return Unusable("a number out of range");
    }
    preferences.values.insert_or_assign(std::move(member), static_cast<float>(value));
    return true;
  }
  bool Keep(int value) {
    preferences.values.insert_or_assign(std::move(member), value);
    return true;
  }

  bool Scalar(std::string_view kind) { return AtMember() ? Unusable(kind) : true; }

  bool Open(std::string_view kind) {
    if (depth == 0) {
      if (kind != "object") return false;
      seenObject = true;
    }
    if (depth == 1) Unusable(kind == "object" ? "an object" : "an array");
    ++depth;
    return true;
  }
  bool Close() {
    --depth;
    return true;
  }

  /// A member of another kind costs that member alone.
  bool Unusable(std::string_view kind) {
    // The earlier value of a key that comes twice is not kept either.
    preferences.values.erase(member);
    if (++warnings <= kWarningsShown) {
      logging::Warning("{} holds {} under {}, where a number or a text belongs; the default is used",
                       preferences.file.filename().string(), kind, Shown(member));
    }
    return true;
  }

  /// Where the member that holds the byte at `from` ends, at its "," or at the "}" of the object; nothing when the
  /// text ends first. The brackets of its value are counted from the depth that the reading had reached.
  std::optional<size_t> EndOfMember(size_t from) const {
    int level = depth;
    bool inText = false;
    for (size_t i = from; i < text.size(); ++i) {
      const char c = text[i];
      if (inText) {
        if (c == '\\') ++i;
        if (c == '"') inText = false;
      } else if (c == '"') {
        inText = true;
      } else if (c == '[' || c == '{') {
        ++level;
      } else if (c == ']' || c == '}') {
        if (level == 1) return i;
        --level;
      } else if (c == ',' && level == 1) {
        return i;
      }
    }
    return std::nullopt;
  }

  Preferences& preferences;
  std::string text;
  std::string member;
  int depth = 0;
  bool seenObject = false;
  int warnings = 0;
  /// Where, from the start of the text read last, a number too large for any type ended.
  std::optional<size_t> overflow;
};

Preferences::Preferences() : file(Folders::Data() / "preferences.json") {
  std::string whyNot;
  std::optional<std::string> text = files::Read(file, whyNot);
  if (!whyNot.empty()) {
    // A permission or the disk is to blame, not the file: it may well read at the next start.
    logging::Error("{} cannot be read ({}); the game starts on the defaults and leaves it as it is", file.string(),
                   whyNot);
    file.clear();
  } else if (text && !Load(std::move(*text))) {
    SetAside();
  }
}

bool Preferences::Load(std::string text) {
  Reader reader(*this, std::move(text));
  if (!reader.Read()) {
    values.clear();
    return false;
  }
  reader.Finish();
  return true;
}

void Preferences::SetAside() {
  std::string whyNot;
  const auto aside = files::SetAside(file, {.dated = false}, whyNot);
  if (!aside) {
    logging::Error("{} can be neither read nor moved, so no preferences are saved: {}", file.string(), whyNot);
    file.clear();
  } else {
    logging::Error("The preferences cannot be read; they are kept as {}", aside->string());
  }
}

template <class T>
T Preferences::Get(std::string_view key, T fallback) const {
  const auto found = values.find(key);
  if (found == values.end()) return fallback;
  if (const T* value = std::get_if<T>(&found->second)) return *value;
  if constexpr (std::is_same_v<T, float>) {
    if (const int* whole = std::get_if<int>(&found->second)) return static_cast<float>(*whole);
  }
  if (warned.insert(found->first).second) {
    logging::Warning("{} holds a {} under {} where a {} belongs; the default is used", file.filename().string(),
                     kKindNames[found->second.index()], Shown(key), kKindNames[Value(fallback).index()]);
  }
  return fallback;
}

bool Preferences::Has(std::string_view key) const { return values.contains(key); }
int Preferences::GetInt(std::string_view key, int fallback) const { return Get(key, fallback); }
float Preferences::GetFloat(std::string_view key, float fallback) const { return Get(key, fallback); }
std::string Preferences::GetText(std::string_view key, std::string_view fallback) const {
  return Get(key, std::string(fallback));
}

void Preferences::Set(std::string_view key, Value value) {
  const auto [entry, added] = values.try_emplace(std::string(key), value);
  changed |= added || entry->second != value;
  entry->second = std::move(value);
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }
void Preferences::SetText(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
void Preferences::Remove(std::string_view key) { changed |= values.erase(std::string(key)) > 0; }

void Preferences::RemoveAll() {
  changed |= !values.empty();
  values.clear();
}

void Preferences::Flush() {
  // A write that fails is tried again with the next change, not in every frame.
  if (!std::exchange(changed, false) || file.empty()) return;
  // The keys are in order already, so each member goes in at the end, at no cost of looking.
  nlohmann::json::object_t members;
  for (const auto& [key, value] : values) {
    const float* real = std::get_if<float>(&value);
    members.emplace_hint(members.end(), key,
                         real ? nlohmann::json(strings::Parse<double>(fmt::to_string(*real)).value_or(0.0))
                              : std::visit([](const auto& plain) { return nlohmann::json(plain); }, value));
  }
  files::Write(file,
               nlohmann::json(std::move(members)).dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
}

}  // namespace devava
