/*
 * Builds the page counter's text, adding 1 to both of its zero-based page numbers.
 */
#include "browser/paging.h"

#include "browser/drawing.h"

namespace browser {

std::string page_counter_text(double page, double last) {
  std::string text = "Page ";
  text.append(whole_number(page + 1)).append(" of ").append(whole_number(last + 1));
  return text;
}

}  // namespace browser
