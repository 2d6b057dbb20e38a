#pragma once

// The app's accounts at the two ad networks and the test device: the
// configuration of the adverts, in one place. Change these to the real
// accounts before a release; these values name nobody's account.

#include <string_view>

namespace browser::ad_config {

// Banner and interstitial units at the ad network: prefix, the 16-digit
// publisher number shared by both units, a slash and the unit's 10 digits.
inline constexpr std::string_view banner_unit = "adunit-4821593060172846/7305918264";
inline constexpr std::string_view interstitial_unit = "adunit-4821593060172846/1958304762";
// The app at the second ad network: 7 digits.
inline constexpr std::string_view second_network_app = "5038217";
// The device that is served test adverts: 16 upper-case hex digits.
inline constexpr std::string_view test_device = "3F9A0C7E51B2D846";

}  // namespace browser::ad_config
