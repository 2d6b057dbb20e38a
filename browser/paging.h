#pragma once

// Page arithmetic shared by the show list and the overlay's three lists.

#include <cmath>
#include <string>

#include "browser/reals.h"

namespace browser {

// With n entries and k a page: n / k rounded up, minus 1; -1 for no entry.
inline double last_page(double n, double k) { return std::ceil(n / k) - 1; }

// The back button (subid 0) goes down a page, from the first to the last but
// never below 0; the on button (subid 1) goes up, from the last to the first.
inline void turn_page(double& page, double last, double button_subid) {
  if (real_eq(button_subid, 0)) {
    page -= 1;
    if (page < 0) page = last > 0 ? last : 0;
  } else {
    page += 1;
    if (page > last) page = 0;
  }
}

// How many of n entries, k a page, stand on the given page.
inline double entries_on_page(double n, double k, double page) {
  const double left = n - k * page;
  return left < k ? left : k;
}

// "Page 3 of 7", pages counted from 1.
std::string page_counter_text(double page, double last);

}  // namespace browser
