/*
 * Requests, shows and paces the adverts through two service clients, with its state kept in
 * Controller fields. ad_setup has to run first, as it sets the counters that the other functions
 * test. popLoadedFirst lets the load notice and the start-screen timer compete for one first
 * interstitial, and popCount spaces the later ones over item openings.
 */
#include "browser/adverts.h"

#include <cmath>

#include "browser/ad_config.h"
#include "browser/reals.h"

namespace browser {

namespace {

constexpr int banner_size_code = 1;
constexpr double banner_ticks = 10;           // banner checks a banner stays for
constexpr double banner_min_display_h = 500;  // no banner requested on a display this high or lower

bool interstitial_ready(Controller& c) { return c.svc.ads.interstitial_status() == "Ready"; }

// Shows a ready interstitial, or else a ready advert of the second network;
// false when neither was ready.
bool show_ready_advert(Controller& c) {
  if (interstitial_ready(c)) {
    c.svc.ads.show_interstitial();
    return true;
  }
  if (real_eq(c.svc.second_ads.advert_ready(), 1)) {
    c.svc.second_ads.show_advert();
    return true;
  }
  return false;
}

void add_banner(Controller& c) { c.svc.ads.add_banner(c.bannerID, banner_size_code); }

}  // namespace

void ad_setup(Controller& c) {
  // Above the 3 that advert_pacing tests, so the first item opening already tries an advert unless
  // a first interstitial has set the count to 2.
  c.popCount = 5;
  c.popLoadedFirst = 1;
  c.bannerLoaded = 0;
  c.bannerTimer = 0;
  c.bannerID = ad_config::banner_unit;
  c.initID = ad_config::interstitial_unit;
  c.secondID = ad_config::second_network_app;
  c.deviceID = ad_config::test_device;
  c.svc.ads.set_test_ads(true, c.deviceID);
  c.svc.ads.init(c.initID);
  c.svc.ads.set_test_ads(true, c.deviceID);
  c.svc.ads.load_interstitial();
  c.svc.second_ads.init(c.secondID);
}

void ad_notice(Controller& c, const platform::AdNotice& notice) {
  c.load_type = notice.type;
  c.load_done = notice.loaded;
  if (c.load_type == "interstitial_load") {
    // Later interstitial loads show nothing here; they wait for advert_pacing.
    if (!real_eq(c.popLoadedFirst, 1)) return;
    c.popLoadedFirst = 0;
    if (real_eq(c.game_state, 0)) {
      c.popCount = 2;
      c.svc.ads.show_interstitial();
    }
  } else if (c.load_type == "banner_load" && real_eq(c.load_done, 1)) {
    const double w = c.svc.ads.banner_width();
    c.svc.ads.move_banner(banner_x(c.svc.display.width_px(), w), 0);
    c.bannerLoaded = 1;
  }
}

void first_interstitial_fallback(Controller& c) {
  if (real_eq(c.popLoadedFirst, 0)) return;
  // Cleared even when nothing is ready, so a late load notice can't show an interstitial over the
  // app.
  c.popLoadedFirst = 0;
  if (show_ready_advert(c)) c.popCount = 2;
}

void banner_request_on_entry(Controller& c) {
  if (real_eq(c.bannerLoaded, 0)) add_banner(c);
}

void banner_check(Controller& c) {
  if (real_eq(c.bannerTimer, banner_ticks)) {
    c.bannerLoaded = 0;
    c.svc.ads.remove_banner();
  } else if (real_eq(c.bannerLoaded, 0)) {
    if (real_gt(c.svc.display.height_px(), banner_min_display_h)) add_banner(c);
  } else {
    c.bannerTimer += 1;
  }
}

void advert_pacing(Controller& c) {
  // A showing leaves 1, the next three openings count to 4 and the fourth shows again. With
  // nothing ready the count stays, so the next opening retries.
  if (real_gt(c.popCount, 3)) {
    if (show_ready_advert(c)) c.popCount = 1;
    return;
  }
  if (real_eq(c.popCount, 2) && !interstitial_ready(c)) c.svc.ads.load_interstitial();
  c.popCount += 1;
}

double banner_x(double display_w, double w) {
  // Keeps NaN and infinity out of the position. On a display of 1280, a width of 320 gives 480 and
  // 1400 gives -60.
  if (!std::isfinite(w) || w < 0) w = 0;
  return display_w / 2 - w / 2;
}

}  // namespace browser
