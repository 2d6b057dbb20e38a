#pragma once

// The search term: asked for through the platform's text-entry dialog and
// emptied by the Clear button.

#include "browser/controller.h"

namespace browser {

inline constexpr std::string_view search_prompt = "Enter item's name";

// Action code 2: opens the dialog with the current term as its default text.
void enter_search(Controller& c, double button_subid);

// Action code 4: an empty term and a fresh listing, also when it was empty.
void clear_search(Controller& c, double button_subid);

// The dialog's answer, between frames: only the latest request's confirmed
// answer counts, and only a changed term restarts the listing.
void search_answer(Controller& c, const platform::DialogAnswer& answer);

}  // namespace browser
