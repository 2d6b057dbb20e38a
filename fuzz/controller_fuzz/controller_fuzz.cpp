// The Controller's two asynchronous handlers, fed arbitrary dialog answers
// and ad notices between frames, with pointer input, clock gaps, display
// sizes and advert readiness mixed in. Nothing may crash or reach undefined
// behaviour, and every text drawn must be valid UTF-8.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <variant>

#include "browser/controller.h"
#include "fuzz/valid_utf8.h"
#include "platform/scripted.h"

namespace {

// Each input is replayed as a run of operations on one fresh Controller: a byte picks the
// operation and later bytes supply its operands through Input. Cases 3 and 4 call the Controller's
// handlers directly, case 0 alone steps and draws it, and the others only change the scripted
// platform's state between frames. NoSettings keeps nothing: reads give the fallback and writes
// report failure.
class NoSettings final : public platform::Settings {
 public:
  double read_real(std::string_view, std::string_view, double fallback) override { return fallback; }
  bool write_real(std::string_view, std::string_view, double) override { return false; }
};

// Reads the input front to back; past its end every read gives 0.
class Input {
 public:
  Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool more() const { return pos_ < size_; }
  uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  unsigned u16() { return byte() * 256u + byte(); }
  // Takes the eight bytes as a bit pattern, so NaN, infinities and huge values can come out.
  double real() {
    double v = 0;
    uint8_t b[sizeof v];
    for (uint8_t& x : b) x = byte();
    std::memcpy(&v, b, sizeof v);
    return v;
  }
  // A length byte, then up to that many bytes; input that runs out shortens the text instead of
  // padding it with zeros.
  std::string text() {
    const size_t n = byte();
    std::string s;
    for (size_t k = 0; k < n && more(); ++k) s += static_cast<char>(byte());
    return s;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};

const char* const notice_types[] = {"interstitial_load", "banner_load", "", "rewarded_load"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  NoSettings settings;
  platform::ScriptedPlatform p(settings, nullptr);
  platform::Services services = p.services();
  browser::Controller c(services);
  Input in(data, size);
  int frames = 0;
  // Each pass uses at least one byte, so the loop ends; the frame bound caps the costly steps and
  // draws.
  while (in.more() && frames < 400) {
    const uint8_t op = in.byte();
    switch (op % 8) {
      case 0: {
        p.clock.ms += (op & 8) ? in.u16() * 8.0 : in.u16() / 64.0;  // up to 524 s, or to 1 s
        p.log.frame += 1;
        c.step();
        p.canvas.clear();
        c.draw();
        ++frames;
        for (const platform::DrawOp& d : p.canvas.ops()) {
          if (const auto* t = std::get_if<platform::TextOp>(&d); t && !fuzz::valid_utf8(t->text)) std::abort();
        }
        break;
      }
      case 1:
        p.pointer.px = in.u16() / 40.0 - 100;
        p.pointer.py = in.u16() / 64.0 - 100;
        break;
      case 2: p.pointer.held = (op & 8) != 0; break;
      case 3: {
        const uint8_t how = in.byte();
        // The latest dialog's id, the one before it, or any real. With how = 5, 5 % 3 = 2 reads a
        // real and bit 4 makes the status true.
        const double id = how % 3 == 0 ? p.dialog.latest_id : how % 3 == 1 ? p.dialog.latest_id - 1 : in.real();
        c.on_dialog_answer(platform::DialogAnswer{id, (how & 4) != 0, in.text()});
        break;
      }
      case 4: {
        const uint8_t how = in.byte();
        const std::string type = how % 5 < 4 ? notice_types[how % 5] : in.text();
        // With how = 19, 19 % 5 = 4 takes the type from the input, bit 8 is clear, and 19 >> 4 = 1
        // gives loaded 1.
        const double loaded = (how & 8) ? in.real() : (how >> 4) % 2;
        c.on_ad_notice(platform::AdNotice{type, loaded});
        break;
      }
      case 5:
        if (op & 8) {
          p.ads.interstitial_ready = !p.ads.interstitial_ready;
        } else {
          p.second_ads.ready = !p.second_ads.ready;
        }
        break;
      case 6:
        // Adding 1 after the remainder keeps both sides at least 1.
        p.display.w = 1 + in.u16() % 7680;
        p.display.h = 1 + in.u16() % 4320;
        break;
      default: p.ads.reported_banner_width = (op & 8) ? in.real() : in.u16() % 2000u; break;
    }
  }
  return 0;
}
