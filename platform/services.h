#pragma once

// The services through which the Controller reaches the outside world. The
// Controller sees only these interfaces; the window (platform/sdl) and the
// scripted platform (tests, scenario runner) implement them.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/sprite_names.h"

namespace platform {

// The canvas the app draws on, in canvas units. The window shows it scaled
// to fit, the runner's shot at one pixel a unit.
inline constexpr int canvas_width = 1280;
inline constexpr int canvas_height = 720;

// The fonts by role, as Canvas::set_font takes them. The window opens each
// role at its own size; titles are in the bold face.
inline constexpr int font_title = 0;
inline constexpr int font_loading = 1;
inline constexpr int font_label = 2;
inline constexpr int font_body = 3;
inline constexpr int font_small = 4;
inline constexpr int font_count = 5;

// Horizontal alignment of a text about its x.
enum HAlign : int { halign_left = 0, halign_centre = 1, halign_right = 2 };

// 2D drawing on the canvas. The current colour, alpha, font and
// alignment stay in force until set again, also from one frame to the next.
// Rectangles and texts use the current colour and alpha; images are drawn in
// their own colours, fully opaque, centred on the point.
class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual void set_colour(uint32_t rgb) = 0;
  virtual void set_alpha(double alpha) = 0;
  virtual void set_font(int font) = 0;
  virtual void set_halign(int halign) = 0;
  virtual void fill_rect(double x1, double y1, double x2, double y2) = 0;
  // A negative scale mirrors the image on that axis.
  virtual void draw_sprite(Sprite sprite, int frame, double x, double y, double xscale, double yscale) = 0;
  // The text hangs from its top edge at y; x is its left end, middle or right
  // end by the current alignment.
  virtual void draw_text(double x, double y, std::string_view text) = 0;
};

// A text twice: in black one unit left of and above (x, y), then in colour
// at (x, y), both at the alpha in force. Leaves font, alignment and colour set.
void draw_shadowed_text(Canvas& canvas, double x, double y, std::string_view text, int font, int halign,
                        uint32_t colour);

class Pointer {
 public:
  virtual ~Pointer() = default;
  virtual bool button1_held() const = 0;
  virtual double x() const = 0;  // canvas units
  virtual double y() const = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  // Whole milliseconds since the program started; never goes back.
  virtual uint64_t millis() const = 0;
};

class Display {
 public:
  virtual ~Display() = default;
  virtual double width_px() const = 0;
  virtual double height_px() const = 0;
};

enum class Sound : int { click = 0 };

class Audio {
 public:
  virtual ~Audio() = default;
  virtual void play(Sound sound) = 0;
};

// The platform's text-entry dialog. open() returns the request id at once;
// the answer arrives later, between frames, through the Controller's
// on_dialog_answer with that id.
class TextDialog {
 public:
  virtual ~TextDialog() = default;
  virtual double open(std::string_view prompt, std::string_view default_text) = 0;
};

struct DialogAnswer {
  double id = 0;
  bool status = false;  // true: confirmed; false: cancelled
  std::string result;
};

// A settings file of sections and keys that hold real numbers. Each call
// opens the file, does its work and closes it again.
class Settings {
 public:
  virtual ~Settings() = default;
  // The number stored under section/key, or fallback when the file, the key
  // or a readable number is missing.
  virtual double read_real(std::string_view section, std::string_view key, double fallback) = 0;
  // Stores value under section/key, keeping everything else in the file.
  // Returns false when the file could not be written; the old file is then
  // left as it was.
  virtual bool write_real(std::string_view section, std::string_view key, double value) = 0;
};

// The banner-and-interstitial ad network client.
class AdNetwork {
 public:
  virtual ~AdNetwork() = default;
  virtual void set_test_ads(bool on, std::string_view device_id) = 0;
  virtual void init(std::string_view interstitial_unit) = 0;
  virtual void load_interstitial() = 0;
  virtual std::string interstitial_status() = 0;  // "Ready" when one can be shown now
  virtual void show_interstitial() = 0;
  virtual void add_banner(std::string_view banner_unit, int size_code) = 0;
  virtual double banner_width() = 0;  // display pixels
  virtual void move_banner(double x, double y) = 0;
  virtual void remove_banner() = 0;
};

// A load notice of the ad network client, delivered between frames.
struct AdNotice {
  std::string type;   // "interstitial_load" or "banner_load"
  double loaded = 0;  // 1 when the load succeeded
};

// The second ad network client, which shows one advert on request.
class SecondAdNetwork {
 public:
  virtual ~SecondAdNetwork() = default;
  virtual void init(std::string_view app_id) = 0;
  virtual double advert_ready() = 0;  // 1 when an advert can be shown now
  virtual void show_advert() = 0;
};

// Everything the Controller may call, handed to it at its creation.
struct Services {
  Canvas& canvas;
  Pointer& pointer;
  Clock& clock;
  Display& display;
  Audio& audio;
  TextDialog& dialog;
  Settings& settings;
  AdNetwork& ads;
  SecondAdNetwork& second_ads;
};

}  // namespace platform
