#pragma once

// Stand-ins for the two ad network clients: they show nothing and never have
// an advert ready.

#include "platform/services.h"

namespace platform::sdl {

class NoAdNetwork final : public AdNetwork {
 public:
  void set_test_ads(bool on, std::string_view device_id) override;
  void init(std::string_view interstitial_unit) override;
  void load_interstitial() override;
  std::string interstitial_status() override;  // always "Not ready"
  void show_interstitial() override;
  void add_banner(std::string_view banner_unit, int size_code) override;
  double banner_width() override;  // 320
  void move_banner(double x, double y) override;
  void remove_banner() override;
};

class NoSecondAdNetwork final : public SecondAdNetwork {
 public:
  void init(std::string_view app_id) override;
  double advert_ready() override;  // always 0
  void show_advert() override;
};

}  // namespace platform::sdl
