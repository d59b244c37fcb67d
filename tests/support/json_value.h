/*
 * Parses JSON text into a tree of JsonValue by recursive descent. ReadJson makes a JsonReader,
 * whose Value picks a parser by the first character; the object and array parsers call Value again
 * for what they hold. All of them move one shared position, m_at, forward through the text and
 * never back. A failure is an empty optional that each caller passes up, so a bad part makes the
 * whole text fail.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace morvane::test {

// A JSON value read by a strict reader, to check what the program writes: strings must be valid
// UTF-8, and nothing may follow the value but white space.
struct JsonValue {
  using Array = std::vector<JsonValue>;
  using Object = std::map<std::string, JsonValue>;
  // A default-made value holds the first alternative, which stands for JSON null.
  std::variant<std::nullptr_t, bool, double, std::string, Array, Object> value;

  bool IsString() const { return std::holds_alternative<std::string>(value); }
  bool IsNumber() const { return std::holds_alternative<double>(value); }
  bool IsBool() const { return std::holds_alternative<bool>(value); }
  // Asking for the wrong type throws std::bad_variant_access, as do the three accessors below.
  const std::string& String() const { return std::get<std::string>(value); }
  double Number() const { return std::get<double>(value); }
  const Array& Items() const { return std::get<Array>(value); }
  const Object& Members() const { return std::get<Object>(value); }
  // Gives false for a value that isn't an object, where operator[] would throw.
  bool Has(const std::string& key) const {
    return std::holds_alternative<Object>(value) && Members().count(key) != 0;
  }
  // A missing key throws std::out_of_range, and so does an index past the end below.
  const JsonValue& operator[](const std::string& key) const { return Members().at(key); }
  const JsonValue& operator[](std::size_t index) const { return Items().at(index); }
};

class JsonReader {
 public:
  explicit JsonReader(std::string_view text) : m_text(text) {}

  // Good for one call, since m_at isn't set back. Text left after the value, as in "1 2", makes
  // the result empty.
  std::optional<JsonValue> Read() {
    std::optional<JsonValue> value = Value();
    SkipSpace();
    if (!value || m_at != m_text.size()) return std::nullopt;
    return value;
  }

 private:
  void SkipSpace() {
    while (m_at < m_text.size() &&
           std::string_view(" \t\r\n").find(m_text[m_at]) != std::string_view::npos)
      ++m_at;
  }
  // White space is skipped even when the character doesn't match, but the character itself is then
  // left for the next attempt.
  bool Take(char c) {
    SkipSpace();
    if (m_at >= m_text.size() || m_text[m_at] != c) return false;
    ++m_at;
    return true;
  }
  // Doesn't look at what follows the word: "truex" yields true here and fails later, when the x is
  // neither a comma, a closing bracket nor the end.
  bool TakeWord(std::string_view word) {
    if (m_text.substr(m_at, word.size()) != word) return false;
    m_at += word.size();
    return true;
  }

  std::optional<JsonValue> Value() {
    SkipSpace();
    if (m_at >= m_text.size()) return std::nullopt;
    const char c = m_text[m_at];
    if (c == '{') return ObjectValue();
    if (c == '[') return ArrayValue();
    if (c == '"') {
      std::optional<std::string> text = StringValue();
      if (!text) return std::nullopt;
      return JsonValue{*text};
    }
    if (TakeWord("true")) return JsonValue{true};
    if (TakeWord("false")) return JsonValue{false};
    if (TakeWord("null")) return JsonValue{nullptr};
    return NumberValue();
  }

  std::optional<JsonValue> ObjectValue() {
    // Value has already seen the brace, so the result needs no check.
    Take('{');
    JsonValue::Object members;
    if (Take('}')) return JsonValue{members};
    do {
      // StringValue expects its quote right at m_at and skips no space itself.
      SkipSpace();
      std::optional<std::string> key = StringValue();
      if (!key || !Take(':')) return std::nullopt;
      std::optional<JsonValue> value = Value();
      // A key that occurs twice fails the whole object, because emplace then inserts nothing and
      // reports false.
      if (!value || !members.emplace(*key, std::move(*value)).second) return std::nullopt;
    } while (Take(','));
    if (!Take('}')) return std::nullopt;
    return JsonValue{members};
  }

  std::optional<JsonValue> ArrayValue() {
    Take('[');
    JsonValue::Array items;
    if (Take(']')) return JsonValue{items};
    // After a comma another value is required, so "[1,]" fails: Value meets the bracket and finds
    // no number there.
    do {
      std::optional<JsonValue> value = Value();
      if (!value) return std::nullopt;
      items.push_back(std::move(*value));
    } while (Take(','));
    if (!Take(']')) return std::nullopt;
    return JsonValue{items};
  }

  std::optional<JsonValue> NumberValue() {
    const std::size_t start = m_at;
    while (m_at < m_text.size() &&
           std::string_view("+-.0123456789eE").find(m_text[m_at]) != std::string_view::npos) {
      ++m_at;
    }
    // Also the end for any character that starts no kind of value, since Value tries a number
    // last.
    if (m_at == start) return std::nullopt;
    try {
      return JsonValue{std::stod(std::string(m_text.substr(start, m_at - start)))};
    } catch (...) {
      // std::stod throws for a run that is no number, such as "-", and for one out of range, such
      // as 1e999.
      return std::nullopt;
    }
  }

  // Three bytes are enough, as four hex digits reach at most 0xFFFF. For é, 0xE9 gives 0xC0 | 3 =
  // C3 and 0x80 | 0x29 = A9.
  static void AppendUtf8(std::uint32_t code, std::string& out) {
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (code >> 12));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }

  // The length of the valid UTF-8 sequence at the text's start, 0 when it is none.
  static std::size_t Utf8Length(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    // C0 and C1 could only begin overlong forms and F5 upwards would pass U+10FFFF, so they are no
    // leads, and neither are the continuation bytes 80 to BF. The text must not be empty.
    const std::size_t length = lead < 0x80                   ? 1
                               : lead >= 0xC2 && lead < 0xE0 ? 2
                               : lead >= 0xE0 && lead < 0xF0 ? 3
                               : lead >= 0xF0 && lead < 0xF5 ? 4
                                                             : 0;
    if (length == 0 || length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
      if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 0;
    }
    return length;
  }

  std::optional<std::string> StringValue() {
    if (m_at >= m_text.size() || m_text[m_at] != '"') return std::nullopt;
    ++m_at;
    std::string text;
    while (m_at < m_text.size() && m_text[m_at] != '"') {
      const char c = m_text[m_at];
      // JSON allows control characters in a string only as escapes, so a raw line feed fails.
      if (static_cast<unsigned char>(c) < 0x20) return std::nullopt;
      if (c != '\\') {
        const std::size_t length = Utf8Length(m_text.substr(m_at));
        if (length == 0) return std::nullopt;
        text += m_text.substr(m_at, length);
        m_at += length;
        continue;
      }
      if (++m_at >= m_text.size()) return std::nullopt;
      const char escape = m_text[m_at++];
      // Matches the string below place by place: n is at index 5 in both, so \n becomes a line
      // feed. A change to one needs the same change in the other.
      const std::string_view simple = "\"\\/bfnrt";
      const std::size_t kind = simple.find(escape);
      if (kind != std::string_view::npos) {
        text += "\"\\/\b\f\n\r\t"[kind];
      } else if (escape == 'u' && m_at + 4 <= m_text.size()) {
        AppendUtf8(static_cast<std::uint32_t>(
                       std::stoul(std::string(m_text.substr(m_at, 4)), nullptr, 16)),
                   text);
        m_at += 4;
      } else {
        return std::nullopt;
      }
    }
    // The text ended before the closing quote.
    if (m_at >= m_text.size()) return std::nullopt;
    ++m_at;
    return text;
  }

  // A view, not a copy: the caller's text has to outlive the reader. The strings in the result are
  // copies.
  std::string_view m_text;
  std::size_t m_at = 0;
};

inline std::optional<JsonValue> ReadJson(std::string_view text) {
  return JsonReader(text).Read();
}

}  // namespace morvane::test
