// A JSON value that keeps its members in order, with a compact writer and a strict reader.
//
//   Json::Object({{"name", "云"}, {"stars", 25.0}}).Dump()   gives   {"name":"云","stars":25.0}
//
// To read and write whole records, see json_record.h.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace lumora {

// A text that is no JSON, or a value of another type than its reader needs.
struct JsonError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Json {
 public:
  using Member = std::pair<std::string, Json>;

  Json();  // null
  Json(std::nullptr_t);
  Json(bool flag);
  Json(std::signed_integral auto number) : Json(static_cast<int64_t>(number)) {}
  Json(std::unsigned_integral auto number) : Json(static_cast<uint64_t>(number)) {}
  Json(int64_t number);
  Json(uint64_t number);
  Json(float number);
  Json(double number);
  Json(std::string text);
  Json(std::string_view text);
  Json(const char* text);
  template <class T>
  Json(const std::optional<T>& value) : Json(value ? Json(*value) : Json()) {}
  static Json Object(std::initializer_list<Member> members = {});
  static Json Array(std::initializer_list<Json> items = {});

  // Out of line, so that the many users of this header do not each compile them.
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(const Json&);
  Json& operator=(Json&&) noexcept;
  ~Json();

  // The text must hold exactly one value. Throws JsonError.
  static Json Parse(std::string_view text);
  // Without white space and with UTF-8 as it is. Floating-point numbers take their shortest form,
  // with ".0" when whole. JSON has no NaN or infinity: they are written as 0.0.
  std::string Dump() const;

  bool IsNull() const;
  bool IsBool() const;
  bool IsNumber() const;
  bool IsString() const;
  bool IsArray() const;
  bool IsObject() const;

  // Each throws JsonError when the value is of another type or does not fit.
  bool AsBool() const;
  int AsInt() const;
  int64_t AsInt64() const;
  uint64_t AsUint64() const;
  float AsFloat() const;
  double AsDouble() const;
  const std::string& AsString() const;
  const std::vector<Json>& items() const;
  const std::vector<Member>& members() const;

  // The member of that name; none, or null, when it is missing or this is no object.
  const Json* Find(std::string_view name) const;
  const Json& operator[](std::string_view name) const;

  // Replaces or appends a member. A null value becomes an object first.
  Json& Set(std::string_view name, Json value);
  // Appends an item. A null value becomes an array first.
  Json& Add(Json item);

 private:
  void Write(std::string& out) const;

  std::variant<std::nullptr_t, bool, int64_t, uint64_t, float, double, std::string,
               std::vector<Json>, std::vector<Member>>
      value_;
};

}  // namespace lumora
