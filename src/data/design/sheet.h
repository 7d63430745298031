// One table of the design blob: read-only rows whose columns are integers, floats or texts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Lists a row's columns in blob order. The loader, the bake and the CSV headings all follow it.
#define LUMORA_COLUMNS(...)                                    \
  static constexpr const char* kHeadings = #__VA_ARGS__;       \
  template <class Visitor>                                     \
  void Visit(Visitor& visitor) {                               \
    [&](auto&... cell) { (visitor(cell), ...); }(__VA_ARGS__); \
  }

namespace lumora::design {

using Blob = std::string_view;  // Raw bytes.

// Is shown the cells of a row in column order, to fill them or to copy them out.
class CellVisitor {
 public:
  virtual ~CellVisitor() = default;
  virtual void operator()(int32_t& cell) = 0;
  virtual void operator()(float& cell) = 0;
  virtual void operator()(std::string& cell) = 0;
};

// What all sheets have in common, whatever their columns.
class ClassSheet {
 public:
  ClassSheet() = default;
  ClassSheet(const ClassSheet&) = delete;
  ClassSheet& operator=(const ClassSheet&) = delete;
  virtual ~ClassSheet() = default;

  // Names the sheet ("Lumora_Pets/Pets") and gives it its place in the blob, and the number of
  // rows that its readers count on.
  void Place(std::string name, size_t begin, size_t end, int leastRows);
  const std::string& name() const { return name_; }
  size_t begin_byte() const { return beginByte; }
  size_t end_byte() const { return endByte; }
  int least_rows() const { return leastRows_; }
  std::vector<std::string_view> Headings() const;

  // Reads the rows, unless some are held already. Throws a Fault if the blob is damaged.
  void Load(Blob blob);
  void UnLoad();

  // Appends a row and lets `source` fill its cells.
  void AddRow(CellVisitor& source);

  int totalAtribute = 0;  // Columns.
  int totalData = 0;      // Rows.

 protected:
  // Returns `row` if the sheet has it; throws a Fault otherwise.
  size_t Checked(int row) const;

 private:
  virtual const char* HeadingList() const = 0;
  virtual void Append(CellVisitor& source) = 0;
  virtual void Clear() = 0;

  std::string name_;
  size_t beginByte = 0;
  size_t endByte = 0;
  int leastRows_ = 0;
};

// A sheet of `Row`s. Index it or loop over it; a row that does not exist is a Fault.
template <class Row>
class Sheet final : public ClassSheet {
 public:
  using PropertyDetail = Row;

  const Row& operator[](int row) const { return _propertyDetail[Checked(row)]; }
  bool Has(int row) const { return row >= 0 && row < totalData; }
  // For indices that may outgrow their table: speeds, combos, boost levels with bonuses.
  int Clamp(int row) const { return row < 0 ? 0 : row < totalData ? row : totalData - 1; }
  const Row& Clamped(int row) const { return (*this)[Clamp(row)]; }

  auto begin() const { return _propertyDetail.begin(); }
  auto end() const { return _propertyDetail.end(); }

 private:
  const char* HeadingList() const override { return Row::kHeadings; }
  void Append(CellVisitor& source) override { _propertyDetail.emplace_back().Visit(source); }
  void Clear() override { _propertyDetail.clear(); }

  std::vector<Row> _propertyDetail;
};

// A workbook: the sheets that the designers keep together.
class ClassFile {
 public:
  void Add(ClassSheet& sheet) { sheets_.push_back(&sheet); }
  const std::vector<ClassSheet*>& sheets() const { return sheets_; }

  void Load(Blob blob);
  void UnLoad();

 private:
  std::vector<ClassSheet*> sheets_;
};

}  // namespace lumora::design
