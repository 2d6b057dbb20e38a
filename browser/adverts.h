#pragma once

// The adverts: the set-up at creation, the ad network's load notices, the
// first interstitial, the banner and its check, and the pacing over item
// openings. The app draws nothing for them; the two clients display them.

#include "browser/controller.h"

namespace browser {

// Creation's last step: the advert fields, the identifiers, test adverts,
// the client's set-up and a first interstitial request.
void ad_setup(Controller& c);

// A load notice of the ad network client, between frames.
void ad_notice(Controller& c, const platform::AdNotice& notice);

// The start-screen timer's last firing, before it requests the state change.
void first_interstitial_fallback(Controller& c);

// The frame in which game_state becomes 1: a banner when none is loaded.
void banner_request_on_entry(Controller& c);

// Each firing of the banner check timer.
void banner_check(Controller& c);

// The last step of every item opening.
void advert_pacing(Controller& c);

// Where a banner of width w sits centred on a display of width display_w,
// unrounded: one wider than the display is cut on both sides. A width that
// is not finite or is negative counts as 0.
double banner_x(double display_w, double w);

}  // namespace browser
