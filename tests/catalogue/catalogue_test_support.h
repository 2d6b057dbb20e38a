#pragma once

// Small helpers shared by the catalogue tests: the filled table and the
// splitting of ">"-lists as the browser splits them.

#include <string>
#include <string_view>
#include <vector>

#include "catalogue/gen_item_list.h"
#include "catalogue/item_table.h"

namespace catalogue_test {

inline const catalogue::ItemTable& filled_table() {
  static const catalogue::ItemTable table = [] {
    catalogue::ItemTable t(catalogue::item_count + 1);
    catalogue::gen_item_list(t);
    return t;
  }();
  return table;
}

// Pieces of a ">"-list; the empty text gives one empty piece.
inline std::vector<std::string> split(std::string_view text) {
  std::vector<std::string> pieces;
  size_t start = 0;
  for (;;) {
    size_t at = text.find('>', start);
    if (at == std::string_view::npos) {
      pieces.emplace_back(text.substr(start));
      return pieces;
    }
    pieces.emplace_back(text.substr(start, at - start));
    start = at + 1;
  }
}

// A decimal number without sign or leading zero.
inline bool is_number(std::string_view text) {
  if (text.empty() || text.size() > 9) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return text == "0" || text[0] != '0';
}

inline int to_number(std::string_view text) { return is_number(text) ? std::stoi(std::string(text)) : 0; }

inline std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

}  // namespace catalogue_test
