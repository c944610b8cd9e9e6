/*
 * Shows the held amount against the needed one and turns the text red when too little is held.
 */
#include "inventory/IntroOnePrefab.h"

#include <charconv>

namespace {

int ParseInt(const std::string& s) {
    int v = 0;
    // Text without a leading number leaves 0; "12a" reads as 12.
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

}  // namespace

void IntroOnePrefab::Init(const std::string& number_bag, const std::string& number_need) {
    bag = ParseInt(number_bag);
    need = ParseInt(number_need);
    if (!numberT) return;
    numberT->text = number_bag + " / " + number_need;
    numberT->color = bag < need ? engine::Color{1, 0, 0, 1} : engine::Color{1, 1, 1, 1};
}
