#include <algorithm>

#include "catalogue/generator/stages.h"

namespace catalogue::generator {

namespace {

// Chooses which candidate recipes take the material itself, so that it is
// used by exactly `total` recipes and the used-for text of those ids has
// `digit_sum` digits in all (or at most that many when `at_most`).
std::vector<bool> choose_users(const std::vector<int>& cand_ids, int need, int digit_need, bool at_most) {
  const int n = static_cast<int>(cand_ids.size());
  if (need < 0 || need > n) fail("mega slot: not enough candidates");
  const int max_sum = 4 * need + 1;
  // reach[i][k][s]: with the first i candidates, k chosen, s digits.
  std::vector<std::vector<std::vector<char>>> reach(
      static_cast<size_t>(n + 1),
      std::vector<std::vector<char>>(static_cast<size_t>(need + 1), std::vector<char>(static_cast<size_t>(max_sum + 1), 0)));
  reach[0][0][0] = 1;
  for (int i = 0; i < n; ++i) {
    int d = digits(cand_ids[static_cast<size_t>(i)]);
    for (int k = 0; k <= need; ++k) {
      for (int s = 0; s <= max_sum; ++s) {
        if (!reach[static_cast<size_t>(i)][static_cast<size_t>(k)][static_cast<size_t>(s)]) continue;
        reach[static_cast<size_t>(i + 1)][static_cast<size_t>(k)][static_cast<size_t>(s)] = 1;
        if (k < need && s + d <= max_sum) {
          reach[static_cast<size_t>(i + 1)][static_cast<size_t>(k + 1)][static_cast<size_t>(s + d)] = 1;
        }
      }
    }
  }
  int target = -1;
  if (at_most) {
    for (int s = std::min(digit_need, max_sum); s >= 0; --s) {
      if (reach[static_cast<size_t>(n)][static_cast<size_t>(need)][static_cast<size_t>(s)]) {
        target = s;
        break;
      }
    }
  } else if (digit_need >= 0 && digit_need <= max_sum &&
             reach[static_cast<size_t>(n)][static_cast<size_t>(need)][static_cast<size_t>(digit_need)]) {
    target = digit_need;
  }
  if (target < 0) fail("mega slot: no choice gives the wanted text length");
  std::vector<bool> chosen(static_cast<size_t>(n), false);
  int k = need, s = target;
  for (int i = n; i > 0; --i) {
    int d = digits(cand_ids[static_cast<size_t>(i - 1)]);
    // Prefer leaving candidate i-1 out when that still reaches the target.
    if (reach[static_cast<size_t>(i - 1)][static_cast<size_t>(k)][static_cast<size_t>(s)]) continue;
    chosen[static_cast<size_t>(i - 1)] = true;
    k -= 1;
    s -= d;
  }
  return chosen;
}

// Settles the slots marked `mega`: `material` ends up in exactly `total`
// recipes, its used-for text `text_len` characters long (at most that many
// when `at_most`); the other candidates take their stand-in.
void settle_slot(const std::vector<Item*>& order, int mega, const std::string& material, int total, int text_len,
                 bool at_most) {
  int fixed = 0, fixed_digits = 0;
  std::vector<Item*> cands;
  std::vector<int> cand_ids;
  for (Item* it : order) {
    for (const Pair& p : it->pairs) {
      if (p.unlinked) continue;
      if (p.mega == mega) {
        cands.push_back(it);
        cand_ids.push_back(it->id);
      } else if (p.name == material) {
        ++fixed;
        fixed_digits += digits(it->id);
      }
    }
  }
  int digit_need = text_len - (total - 1) - fixed_digits;
  std::vector<bool> chosen = choose_users(cand_ids, total - fixed, digit_need, at_most);
  for (size_t i = 0; i < cands.size(); ++i) {
    for (Pair& p : cands[i]->pairs) {
      if (p.mega != mega) continue;
      if (!chosen[i]) p.name = p.alt;
      p.mega = 0;
      p.alt.clear();
    }
  }
}

}  // namespace

// The two most used materials: Wood in exactly 57 recipes, its used-for text
// 268 characters; the Torch in 57 recipes, a shorter text.
void settle_heavy_slots(const std::vector<Item*>& order) {
  settle_slot(order, 1, "Wood", 57, 268, false);
  settle_slot(order, 2, "Torch", 57, 267, true);
}

}  // namespace catalogue::generator
