/*
 * Answers each ad call without keeping any state: requests are dropped and the queries return
 * constants, so readiness is never reported.
 */
#include "platform/sdl/ads_stub.h"

namespace platform::sdl {

void NoAdNetwork::set_test_ads(bool, std::string_view) {}
void NoAdNetwork::init(std::string_view) {}
void NoAdNetwork::load_interstitial() {}
std::string NoAdNetwork::interstitial_status() { return "Not ready"; }
void NoAdNetwork::show_interstitial() {}
void NoAdNetwork::add_banner(std::string_view, int) {}
// Equals StandinAdNetwork::banner_width_px, though no banner is drawn here.
double NoAdNetwork::banner_width() { return 320; }
void NoAdNetwork::move_banner(double, double) {}
void NoAdNetwork::remove_banner() {}

void NoSecondAdNetwork::init(std::string_view) {}
double NoSecondAdNetwork::advert_ready() { return 0; }
void NoSecondAdNetwork::show_advert() {}

}  // namespace platform::sdl
