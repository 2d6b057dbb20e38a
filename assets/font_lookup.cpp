/*
 * Asks fontconfig for its best match and then checks the answer, since it offers a substitute when
 * the wanted font is missing. A lookup loads a configuration, searches it and frees it again; an
 * empty path means that the face was not found or the configuration did not load.
 */
#include "assets/font_lookup.h"

#include <fontconfig/fontconfig.h>

#include <strings.h>

namespace assets {

namespace {

// The lookup in a loaded configuration.
std::string find_in(FcConfig* config, const std::string& family, bool bold) {
  std::string file;
  FcPattern* pattern = FcPatternCreate();
  if (pattern != nullptr) {
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    // Both substitutions must come before FcFontMatch; they add the configured aliases and the
    // defaults that the match relies on.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    if (match != nullptr) {
      FcChar8* found_family = nullptr;
      FcChar8* found_file = nullptr;
      int weight = 0;
      int slant = 0;
      const bool family_ok = FcPatternGetString(match, FC_FAMILY, 0, &found_family) == FcResultMatch &&
                             strcasecmp(reinterpret_cast<const char*>(found_family), family.c_str()) == 0;
      // Bold accepts weights from bold upwards, regular those lighter than demibold; a match that
      // names no weight is refused.
      const bool weight_ok = FcPatternGetInteger(match, FC_WEIGHT, 0, &weight) == FcResultMatch &&
                             (bold ? weight >= FC_WEIGHT_BOLD : weight < FC_WEIGHT_DEMIBOLD);
      // A missing slant passes as upright.
      const bool slant_ok = FcPatternGetInteger(match, FC_SLANT, 0, &slant) != FcResultMatch || slant == FC_SLANT_ROMAN;
      if (family_ok && weight_ok && slant_ok && FcPatternGetString(match, FC_FILE, 0, &found_file) == FcResultMatch) {
        // Copied here because found_file points into match, which is destroyed next.
        file = reinterpret_cast<const char*>(found_file);
      }
      FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
  }
  return file;
}

// Both faces from one load of the configuration, which is most of the cost.
FontFiles find_dejavu() {
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (config == nullptr) return {};
  FontFiles files{find_in(config, "DejaVu Sans", false), find_in(config, "DejaVu Sans", true)};
  FcConfigDestroy(config);
  return files;
}

}  // namespace

std::string find_font_file(const std::string& family, bool bold) {
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (config == nullptr) return {};
  std::string file = find_in(config, family, bold);
  FcConfigDestroy(config);
  return file;
}

const FontFiles& dejavu_fonts() {
  // A failed lookup is kept as well, so a font installed later shows up only in a new process.
  static const FontFiles files = find_dejavu();
  return files;
}

}  // namespace assets
