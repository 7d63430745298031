/*
 * Checks the JSON text form and the mapping between JSON and structs. The record tests send a text
 * through Bag and back, so that reading, defaults and writing show in one string, and an error
 * shows as its message.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/base/json_record.h"

namespace lumora {
namespace {

TEST(Json, WritesEachValueInItsShortestExactForm) {
  // A whole double keeps its ".0", a float gets the digits that a float needs, a stray byte
  // becomes U+FFFD, and members stay in the order given.
  const std::pair<Json, const char*> cases[] = {
      {25.0, "25.0"},
      {100000.0, "100000.0"},
      {0.1f, "0.1"},
      {0.1 + 0.2, "0.30000000000000004"},
      {1e300, "1e+300"},
      {std::numeric_limits<double>::quiet_NaN(), "0.0"},
      {-std::numeric_limits<float>::infinity(), "0.0"},
      {"云\"\\\n\x01", R"("云\"\\\n\u0001")"},
      {"a\xff", "\"a\xEF\xBF\xBD\""},
      {Json::Object({{"z", -1}, {"a", Json::Array({true, nullptr})}}),
       R"({"z":-1,"a":[true,null]})"},
  };
  for (const auto& [json, text] : cases) EXPECT_EQ(json.Dump(), text);
}

TEST(Json, RefusesAnythingButOneWholeValue) {
  // The length of 4 keeps the zero byte and the x behind it in the string. The 100,000 brackets
  // must end in an error and not exhaust the stack.
  for (const std::string& text : std::vector<std::string>{
           "", "{", "{}{}", "[1,]", "NaN", "1e999", {"{}\0x", 4}, std::string(100'000, '[')}) {
    EXPECT_THROW(Json::Parse(text), JsonError) << text.substr(0, 9);
  }
}

struct Bag {
  enum class Size { Small, Large };
  struct Item {
    void Members(JsonMembers& m) { LUMORA_JSON_MEMBERS(m, weight, size); }
    float weight = 1;
    Size size = Size::Small;
  };

  void Members(JsonMembers& m) { LUMORA_JSON_MEMBERS(m, id, name, items, flags, packed); }

  uint64_t id = 0;
  std::optional<std::string> name;
  std::vector<Item> items;
  std::array<bool, 2> flags{};
  DateTime packed;
};

std::string ReadAndWrite(std::string_view text) {
  try {
    Bag bag;
    FromJson(Json::Parse(text), bag);
    return ToJson(bag).Dump();
  } catch (const JsonError& error) {
    return error.what();
  }
}

TEST(JsonRecord, KeepsWhatItReadsAndDefaultsWhatIsMissing) {
  const char* whole = R"({"id":18446744073709551615,"name":"包","items":[{"weight":0.3,"size":1}],)"
                      R"("flags":[false,true],"packed":"2026-03-04T12:00:00Z"})";
  // The id is the largest 64-bit number, which a double could not hold exactly.
  EXPECT_EQ(ReadAndWrite(whole), whole);
  // Unknown members are dropped, 3.0 passes as a whole number, a null item becomes a default Item,
  // and the short flags list leaves its second flag false.
  EXPECT_EQ(ReadAndWrite(R"({"other":1,"id":3.0,"items":[null],"flags":[true],"packed":null})"),
            R"({"id":3,"name":null,"items":[{"weight":1.0,"size":0}],"flags":[true,false],)"
            R"("packed":"0001-01-01T00:00:00"})");
}

TEST(JsonRecord, NamesTheMemberThatDoesNotFit) {
  // Each level puts its member's name in front of the message, so the outermost comes first.
  EXPECT_EQ(ReadAndWrite(R"({"items":[{"weight":"1"}]})"), "items: weight: expected a number");
  EXPECT_EQ(ReadAndWrite(R"({"id":-1})"), "id: expected a whole number in range");
  EXPECT_EQ(ReadAndWrite("[]"), "expected an object");
}

}  // namespace
}  // namespace lumora
