// Maps records to JSON and back. A record lists its members once, for both directions:
//
//   struct Pet {
//     void Members(JsonMembers& m) { m("name", name)("level", level); }
//     std::string name;
//     int level = 1;
//   };
//
// Members may be numbers, bools, strings, enums (as integers), date-times, Json, other records, and
// vectors, arrays and optionals (null when empty) of these.
#pragma once

#include <algorithm>
#include <array>
#include <type_traits>

#include "engine/base/date_time.h"
#include "engine/base/json.h"

namespace lumora {

template <class T>
Json ToJson(const T& value);

// Members that are missing or null keep the value they have, and unknown ones are ignored.
// Throws JsonError, naming the member, when a value has the wrong type.
template <class T>
void FromJson(const Json& json, T& value);

class JsonMembers {
 public:
  JsonMembers() : written_(Json::Object()) {}
  explicit JsonMembers(const Json& source) : source_(&source) { source.members(); }

  bool reading() const { return source_ != nullptr; }
  Json TakeWritten() { return std::move(written_); }

  template <class T>
  JsonMembers& operator()(std::string_view name, T& value) {
    if (!reading()) {
      written_.Set(name, ToJson(value));
    } else {
      try {
        FromJson((*source_)[name], value);
      } catch (const JsonError& error) {
        throw JsonError(std::string(name) + ": " + error.what());
      }
    }
    return *this;
  }

  // `names` holds a name for each value, separated by commas. See LUMORA_JSON_MEMBERS.
  template <class... T>
  void Each(std::string_view names, T&... values) {
    ((*this)(TakeName(names), values), ...);
  }

 private:
  static std::string_view TakeName(std::string_view& names) {
    names.remove_prefix(names.find_first_not_of(", "));
    const std::string_view name = names.substr(0, names.find_first_of(", "));
    names.remove_prefix(name.size());
    return name;
  }

  const Json* source_ = nullptr;
  Json written_;
};

// Lists fields whose JSON members have the fields' own names.
#define LUMORA_JSON_MEMBERS(members, ...) (members).Each(#__VA_ARGS__, __VA_ARGS__)

template <class T>
concept JsonRecord = requires(T& record, JsonMembers& members) {
  record.Members(members);
};

template <class T>
Json ToJson(const T& value) {
  if constexpr (JsonRecord<T>) {
    JsonMembers members;
    const_cast<T&>(value).Members(members);  // Writing only reads the members.
    return members.TakeWritten();
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<int>(value);
  } else if constexpr (std::same_as<T, DateTime>) {
    return value.ToString();
  } else if constexpr (requires { value.has_value(); }) {
    return value ? ToJson(*value) : Json();
  } else if constexpr (std::convertible_to<T, Json>) {
    return value;
  } else {
    Json array = Json::Array();
    for (const typename T::value_type& item : value) array.Add(ToJson(item));
    return array;
  }
}

template <class T>
void FromJson(const Json& json, T& value) {
  if (json.IsNull()) return;
  if constexpr (JsonRecord<T>) {
    JsonMembers members(json);
    value.Members(members);
  } else if constexpr (std::is_enum_v<T>) {
    value = static_cast<T>(json.AsInt());
  } else if constexpr (std::same_as<T, DateTime>) {
    const std::optional<DateTime> parsed = DateTime::Parse(json.AsString());
    if (!parsed) throw JsonError("expected a date and time");
    value = *parsed;
  } else if constexpr (requires { value.has_value(); }) {
    FromJson(json, value.emplace());
  } else if constexpr (std::same_as<T, Json>) {
    value = json;
  } else if constexpr (std::same_as<T, bool>) {
    value = json.AsBool();
  } else if constexpr (std::same_as<T, int>) {
    value = json.AsInt();
  } else if constexpr (std::same_as<T, int64_t>) {
    value = json.AsInt64();
  } else if constexpr (std::same_as<T, uint64_t>) {
    value = json.AsUint64();
  } else if constexpr (std::same_as<T, float>) {
    value = json.AsFloat();
  } else if constexpr (std::same_as<T, double>) {
    value = json.AsDouble();
  } else if constexpr (std::same_as<T, std::string>) {
    value = json.AsString();
  } else if constexpr (requires { value.clear(); }) {
    value.clear();
    for (const Json& source : json.items()) {
      typename T::value_type item{};
      FromJson(source, item);
      value.push_back(std::move(item));
    }
  } else {
    const std::vector<Json>& items = json.items();
    for (size_t i = 0; i < std::min(items.size(), value.size()); ++i) FromJson(items[i], value[i]);
  }
}

}  // namespace lumora
