#pragma once
#include <string>

namespace testsupport {

// Expects every graphic shown on a root canvas to have a size and to lie on the screen, as a
// window draws only those; returns how many were looked at. `where` names the failures.
int ExpectShownGraphicsOnScreen(const std::string& where);

}  // namespace testsupport
