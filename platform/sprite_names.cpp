/*
 * Turns a Sprite into its fixed display name through a switch; values outside the enum give "?".
 */
#include "platform/sprite_names.h"

namespace platform {

std::string_view sprite_name(Sprite sprite) {
  switch (sprite) {
    case Sprite::item: return "spr_item";
    case Sprite::station: return "spr_station";
    case Sprite::logo: return "spr_Logo";
    case Sprite::icon_arrow: return "spr_icon_arrow";
  }
  return "?";
}

}  // namespace platform
