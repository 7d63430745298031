/*
 * Checks both ends of the binary design tables: the bake that turns CSV text into bytes, and the
 * reader that loads them in the game. One test compares the exact bytes and reads them back.
 * Another feeds the bake faulty sheets and compares its messages. The last damages a copy of the
 * shipped blob and expects each load to fail with no rows left in any sheet.
 */
#include "bake/tables/design_blob.h"

#include <gtest/gtest.h>

#include "bake/tables/string_table.h"
#include "data/design/blob_reader.h"
#include "data/design/game_design.h"
#include "engine/resources/resources.h"

namespace lumora {
namespace {

using namespace std::string_literals;
using Sheet = design::Sheet<design::PetSkillDescriptionRow>;

std::string ShippedBlob() { return ReadResource("Design/GameDesign", design::kBlobKind); }

// Gives the message of a Fault, or a text that matches no expected message if the work succeeds.
// Exceptions of other types pass through and fail the test.
template <class Work>
std::string FaultOf(Work work) {
  try {
    work();
  } catch (const Fault& fault) {
    return fault.what();
  }
  return "no fault";
}

TEST(DesignBlob, TextsAreCountedInUtf16UnitsAndReadBack) {
  Sheet written, read;
  written.Place("Test", 0, 100, 0);
  read.Place("Test", 0, 100, 0);
  // The input mixes a byte order mark, a note, both kinds of line end, a blank line and a quoted
  // cell with a comma, doubled quotes and a line break.
  const std::string bytes = BakeSheet(
      Csv("a.csv", "\xEF\xBB\xBF# note\r\nid,name,desc\r\n-2,云端,𝄞\n\n7,,\"a,\"\"\n\""), written);
  // Columns and rows come first as 32-bit numbers, low byte first, then each row. A text has a
  // 16-bit length in UTF-16 units: the clef is one character and four UTF-8 bytes, but counts as
  // 2.
  EXPECT_EQ(bytes, "\3\0\0\0\2\0\0\0\xFE\xFF\xFF\xFF\2\0云端\2\0𝄞\7\0\0\0\0\0\4\0a,\"\n"s);

  read.Load(bytes);
  // Loading again must replace the rows, not add to them.
  read.Load(bytes);
  ASSERT_EQ(read.totalData, 2);
  EXPECT_EQ(read[0].id, -2);
  EXPECT_EQ(read[0].name + read[0].desc + read[1].name + read[1].desc, "云端𝄞a,\"\n");
  // Clamped takes the nearest row for an index out of range, while the plain index throws.
  EXPECT_EQ(read.Clamped(-1).id, -2);
  EXPECT_EQ(read.Clamped(99).id, 7);
  EXPECT_THROW(read[2], Fault);
  EXPECT_THROW(read[-1], Fault);
}

TEST(DesignBlob, TheBakeNamesTheLineOfAMistake) {
  const std::pair<const char*, const char*> cases[] = {
      {"id,desc,name\n1,a,b", "a.csv:1: the headings must be id,name,desc"},
      {"id,name,desc", "a.csv:1: the sheet needs 1 rows"},
      {"id,name,desc\n1,a", "a.csv:2: 2 cells under 3"},
      {"id,name,desc\n1,\"a\nb\",\n1.5,a,b", "a.csv:4: id \"1.5\" is not a whole number"},
      {"id,name,desc\n1,\xE4\xBA,b", "a.csv:2: name"},
      {"id,name,desc\n1,\"a,b", "a.csv:2: a quote is never closed"},
      {"id,name,desc\n1,a\"b,c", "a.csv:2: a quote must enclose"},
      {"id,name,desc\n1,云端行,客\n2,,\n3,,", "a.csv:4: the sheet overflows"},
  };
  for (const auto& [text, expected] : cases) {
    Sheet sheet;
    sheet.Place("Test", 4, 40, 1);
    const std::string fault = FaultOf([&, text = text] { BakeSheet(Csv("a.csv", text), sheet); });
    EXPECT_TRUE(fault.starts_with(expected)) << fault;
  }
  // A misspelt id is reported at its line. With the right id, that row passes, and the complaint
  // is about an id left without one.
  EXPECT_TRUE(FaultOf([] {
                BakeStringTable(Csv("s.csv", "id,zh-CN\nMAP_BT_LOKC,锁"));
              }).starts_with("s.csv:2:"));
  EXPECT_TRUE(FaultOf([] {
                BakeStringTable(Csv("s.csv", "id,zh-CN\nMAP_BT_LOCK,锁"));
              }).ends_with("has no row"));
}

// The save's repair follows the row counts, so half a blob must never pass for a whole one.
TEST(DesignBlob, ADamagedBlobIsRefusedWhole) {
  const std::string good = ShippedBlob();
  // Where the character sheet starts in the shipped blob: its columns at 0, rows at 4, and the
  // first name's length at 16 with its text at 18. A change of layout in front of it must be
  // followed here.
  const size_t characters = 33816;
  const size_t firstName = characters + 16;
  const auto with = [&](size_t at, const std::string& bytes) {
    // Overwrites as many bytes as it is given in a copy, so nothing behind them moves and only the
    // one damage is tested.
    return std::string(good).replace(at, bytes.size(), bytes);
  };
  // Read as signed, FF FF FF FF is -1 rows and FF FF FF 7F is 2147483647; a text length of FF 7F
  // is 32767. The byte 80 can't begin a UTF-8 character.
  const std::pair<const char*, std::string> cases[] = {
      {"empty", ""},
      {"cut in the middle", good.substr(0, 50000)},
      {"cut by a byte", good.substr(0, good.size() - 1)},
      {"zeroed", std::string(good.size(), '\0')},
      {"other columns", with(characters, "\x0A")},
      {"fewer rows", with(characters + 4, "\x05")},
      {"negative rows", with(characters + 4, "\xFF\xFF\xFF\xFF")},
      {"countless rows", with(characters + 4, "\xFF\xFF\xFF\x7F")},
      {"negative text length", with(firstName, "\xFF\xFF")},
      {"text longer than its sheet", with(firstName, "\xFF\x7F")},
      {"not UTF-8", with(firstName + 2, "\x80")},
  };
  for (const auto& [damage, blob] : cases) {
    GameDesign tables;
    EXPECT_FALSE(tables.LoadAllData(blob)) << damage;
    EXPECT_NE(tables.load_error(), "") << damage;
    // Sheets ahead of the damage could have been read already, so they too must be empty again.
    for (const auto* sheet : tables.Sheets()) EXPECT_EQ(sheet->totalData, 0) << damage;
  }

  GameDesign tables;
  tables.SetPathLoad("Nowhere/");
  EXPECT_FALSE(tables.LoadAllData());
  // A failed load must leave the tables fit for another attempt.
  EXPECT_TRUE(tables.LoadAllData(good));
}

}  // namespace
}  // namespace lumora
