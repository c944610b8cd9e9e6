/*
 * Shows an amount behind an x: "3" becomes "x 3".
 */
#include "inventory/IntroResolvePrefab.h"

void IntroResolvePrefab::Init(const std::string& number) {
    if (numberT) numberT->text = "x " + number;
}
