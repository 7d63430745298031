/*
 * Parses JSON text into a tree of values, gives typed access to them and writes them back as text.
 * The library's parser builds a tree of its own first, which Convert() copies into Json. Objects
 * are vectors of members, so look-ups search from the front and Dump() keeps the order of
 * insertion. The typed getters throw JsonError on a value of another type, while Find() and
 * operator[] treat a missing member as an ordinary case.
 */
#include "engine/base/json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace lumora {
namespace {

using Parsed = nlohmann::ordered_json;

// Values are walked recursively, so a hostile text must not nest them without bound.
constexpr int kMaxDepth = 64;
// Numbers of a size outside this range are written with an exponent.
constexpr double kPlainMin = 1e-5, kPlainMax = 1e15;

// Parse() has limited the nesting by the time this runs, which bounds the recursion.
Json Convert(const Parsed& parsed) {
  if (parsed.is_boolean()) return parsed.get<bool>();
  // Comes before the next test, which is true for unsigned numbers as well: 18446744073709551615
  // would turn negative there.
  if (parsed.is_number_unsigned()) return parsed.get<uint64_t>();
  if (parsed.is_number_integer()) return parsed.get<int64_t>();
  if (parsed.is_number()) return parsed.get<double>();
  if (parsed.is_string()) return parsed.get<std::string>();
  if (parsed.is_array()) {
    Json array = Json::Array();
    for (const Parsed& item : parsed) array.Add(Convert(item));
    return array;
  }
  if (parsed.is_object()) {
    Json object = Json::Object();
    for (const auto& [name, value] : parsed.items()) object.Set(name, Convert(value));
    return object;
  }
  return {};
}

void WriteString(const std::string& text, std::string& out) {
  // Broken UTF-8 is replaced: a reader would refuse the whole text for it.
  out += Parsed(text).dump(-1, ' ', false, Parsed::error_handler_t::replace);
}

// A float keeps its own type for the sake of its shortest digits: 0.1f gives 0.1, while the same
// value as a double would give 0.10000000149011612.
template <std::floating_point T>
void WriteReal(T number, std::string& out) {
  // JSON has no way to write infinity or NaN.
  if (!std::isfinite(number)) number = 0;
  const bool plain = number == 0 || (std::abs(number) >= kPlainMin && std::abs(number) < kPlainMax);
  char buffer[64];
  const auto format = plain ? std::chars_format::fixed : std::chars_format::scientific;
  const std::string_view text(buffer, std::to_chars(buffer, std::end(buffer), number, format).ptr);
  out += text;
  // Marks the number as real, so that 3.0 does not read back as an integer. A text with an
  // exponent, such as 1e+15, needs no mark.
  if (text.find_first_of(".e") == text.npos) out += ".0";
}

[[noreturn]] void Expected(const char* what) { throw JsonError(std::string("expected ") + what); }

// Const follows from the argument, so the same helper serves the getters and the methods that
// change a value.
template <class T>
auto& Get(auto& value, const char* what) {
  auto* found = std::get_if<T>(&value);
  if (!found) Expected(what);
  return *found;
}

// Integers are tested against the range of T without passing through a double, which could not
// hold all of them. A real must be whole: 3.0 gives 3, while 3.5 throws. Its size is tested before
// the cast to int64_t, because a cast out of range is undefined. For a value that is no number,
// AsDouble() throws.
template <std::integral T>
T GetInteger(const Json& json, const auto& value) {
  if (const auto* number = std::get_if<int64_t>(&value)) {
    if (std::in_range<T>(*number)) return static_cast<T>(*number);
  } else if (const auto* number = std::get_if<uint64_t>(&value)) {
    if (std::in_range<T>(*number)) return static_cast<T>(*number);
  } else if (const double real = json.AsDouble(); real == std::trunc(real) &&
                                                  std::abs(real) < kPlainMax &&
                                                  std::in_range<T>(static_cast<int64_t>(real))) {
    return static_cast<T>(real);
  }
  Expected("a whole number in range");
}

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool flag) : value_(flag) {}
Json::Json(int64_t number) : value_(number) {}
Json::Json(uint64_t number) : value_(number) {}
Json::Json(float number) : value_(number) {}
Json::Json(double number) : value_(number) {}
Json::Json(std::string text) : value_(std::move(text)) {}
Json::Json(std::string_view text) : value_(std::string(text)) {}
// Without this overload a literal would become a bool, since a pointer converts to that more
// readily than to a string class.
Json::Json(const char* text) : value_(std::string(text)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

// Takes the members as they are. Unlike Set(), it does not look for repeated names, of which
// Find() sees the first.
Json Json::Object(std::initializer_list<Member> members) {
  Json object;
  object.value_.emplace<std::vector<Member>>(members);
  return object;
}

Json Json::Array(std::initializer_list<Json> items) {
  Json array;
  // An empty list still makes an array, which differs from null.
  array.value_.emplace<std::vector<Json>>(items);
  return array;
}

Json Json::Parse(std::string_view text) {
  // The parser would take a zero byte for the end of the text and overlook what follows.
  if (text.find('\0') != text.npos) throw JsonError("the text holds a zero byte");
  try {
    // The callback runs during parsing, so a text nested too deeply is given up before its whole
    // tree is built. Returning true keeps the value.
    return Convert(Parsed::parse(text, [](int depth, Parsed::parse_event_t, Parsed&) {
      if (depth > kMaxDepth) throw JsonError("the text is nested too deeply");
      return true;
    }));
  } catch (const Parsed::parse_error& error) {
    // The parser's own message quotes the text, which may hold secrets.
    throw JsonError("not valid JSON at byte " + std::to_string(error.byte));
  } catch (const Parsed::out_of_range&) {
    // A literal such as 1e999 is well-formed but does not fit a double.
    throw JsonError("a number is too large");
  }
}

std::string Json::Dump() const {
  std::string out;
  Write(out);
  return out;
}

// Appends to the caller's string, so a whole tree is written into one buffer without joining
// partial texts.
void Json::Write(std::string& out) const {
  std::visit(
      [&out]<class T>(const T& value) {
        if constexpr (std::is_null_pointer_v<T>) {
          out += "null";
        } else if constexpr (std::same_as<T, bool>) {
          // Must come before the integral case, which bool also satisfies and which would write 1
          // or 0.
          out += value ? "true" : "false";
        } else if constexpr (std::integral<T>) {
          out += std::to_string(value);
        } else if constexpr (std::floating_point<T>) {
          WriteReal(value, out);
        } else if constexpr (std::same_as<T, std::string>) {
          WriteString(value, out);
        } else if constexpr (std::same_as<T, std::vector<Json>>) {
          out += '[';
          for (const Json& item : value) {
            // The first element is known by its address; the others get a comma in front.
            if (&item != value.data()) out += ',';
            item.Write(out);
          }
          out += ']';
        } else {
          out += '{';
          for (const Member& member : value) {
            if (&member != value.data()) out += ',';
            WriteString(member.first, out);
            out += ':';
            member.second.Write(out);
          }
          out += '}';
        }
      },
      value_);
}

bool Json::IsNull() const { return std::holds_alternative<std::nullptr_t>(value_); }
bool Json::IsBool() const { return std::holds_alternative<bool>(value_); }
bool Json::IsString() const { return std::holds_alternative<std::string>(value_); }
bool Json::IsArray() const { return std::holds_alternative<std::vector<Json>>(value_); }
bool Json::IsObject() const { return std::holds_alternative<std::vector<Member>>(value_); }
// Numbers are held in four types, so it is shorter to rule out the rest.
bool Json::IsNumber() const {
  return !(IsNull() || IsBool() || IsString() || IsArray() || IsObject());
}

bool Json::AsBool() const { return Get<bool>(value_, "true or false"); }
int Json::AsInt() const { return GetInteger<int>(*this, value_); }
int64_t Json::AsInt64() const { return GetInteger<int64_t>(*this, value_); }
uint64_t Json::AsUint64() const { return GetInteger<uint64_t>(*this, value_); }
const std::string& Json::AsString() const { return Get<std::string>(value_, "a string"); }

// A double beyond the range of float must not be cast, so it is clamped: 1e300 gives the largest
// float.
float Json::AsFloat() const {
  constexpr double kMax = std::numeric_limits<float>::max();
  return static_cast<float>(std::clamp(AsDouble(), -kMax, kMax));
}

// Integers beyond 2^53 may be rounded here; AsInt64() and AsUint64() return them exactly.
double Json::AsDouble() const {
  if (const auto* number = std::get_if<int64_t>(&value_)) return static_cast<double>(*number);
  if (const auto* number = std::get_if<uint64_t>(&value_)) return static_cast<double>(*number);
  if (const auto* number = std::get_if<float>(&value_)) return *number;
  return Get<double>(value_, "a number");
}

const std::vector<Json>& Json::items() const { return Get<std::vector<Json>>(value_, "an array"); }

const std::vector<Json::Member>& Json::members() const {
  return Get<std::vector<Member>>(value_, "an object");
}

// Gives null both for a missing name and for a value that is no object. The pointer may go stale
// when Set() adds a member, as the vector can move its contents.
const Json* Json::Find(std::string_view name) const {
  if (!IsObject()) return nullptr;
  const auto found = std::ranges::find(members(), name, &Member::first);
  return found == members().end() ? nullptr : &found->second;
}

const Json& Json::operator[](std::string_view name) const {
  // One shared null answers failed look-ups, so a chain such as json["a"]["b"] passes through
  // missing members without a test at each step.
  static const Json null;
  const Json* found = Find(name);
  return found ? *found : null;
}

// A null value turns into an object first; other types throw. A name already present keeps its
// place and gets the new value.
Json& Json::Set(std::string_view name, Json value) {
  if (IsNull()) *this = Object();
  auto& members = Get<std::vector<Member>>(value_, "an object");
  const auto found = std::ranges::find(members, name, &Member::first);
  if (found == members.end()) {
    members.emplace_back(name, std::move(value));
  } else {
    found->second = std::move(value);
  }
  return *this;
}

// Null turns into an array here, as it turns into an object in Set(). The item is passed by value,
// so adding an array to itself stores a copy.
Json& Json::Add(Json item) {
  if (IsNull()) *this = Array();
  Get<std::vector<Json>>(value_, "an array").push_back(std::move(item));
  return *this;
}

}  // namespace lumora
