/*
 * Links the text dialog's opening to its later answer through the request id in get_text, which
 * each opening overwrites; a changed or cleared term is stored before the listing restarts.
 */
#include "browser/search.h"

#include "browser/listing.h"
#include "browser/reals.h"

namespace browser {

void enter_search(Controller& c, double /*button_subid*/) { c.get_text = c.svc.dialog.open(search_prompt, c.search_word); }

void clear_search(Controller& c, double /*button_subid*/) {
  c.search_word.clear();
  restart_listing(c);
}

void search_answer(Controller& c, const platform::DialogAnswer& answer) {
  if (!real_eq(answer.id, c.get_text)) return;
  if (!answer.status) return;
  if (answer.result == c.search_word) return;
  c.search_word = answer.result;
  restart_listing(c);
}

}  // namespace browser
