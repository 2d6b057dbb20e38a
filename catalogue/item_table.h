#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace catalogue {

// The eight fields of an item record, in record order.
enum Field : int {
  item_name = 0,
  item_type = 1,
  rarity_level = 2,
  item_value = 3,
  ingredients = 4,
  stations = 5,
  result_count = 6,
  usedfor = 7,
};
inline constexpr int field_count = 8;

// The item table: a fixed number of records of eight text cells each.
// A cell that was never written holds no text (record 0 stays so for the
// app's whole life). Cells refer to texts with static storage duration: the
// catalogue content compiled into the program; nothing is copied.
class ItemTable {
 public:
  explicit ItemTable(int records) : cells_(static_cast<size_t>(records)) {}

  int records() const { return static_cast<int>(cells_.size()); }

  void set(int id, int field, std::string_view text) { cells_[static_cast<size_t>(id)][static_cast<size_t>(field)] = text; }

  // The text of a cell; the empty text for a cell that holds none.
  std::string_view get(int id, int field) const { return cells_[static_cast<size_t>(id)][static_cast<size_t>(field)]; }

  bool has_text(int id, int field) const { return get(id, field).data() != nullptr; }

 private:
  std::vector<std::array<std::string_view, field_count>> cells_;
};

}  // namespace catalogue
