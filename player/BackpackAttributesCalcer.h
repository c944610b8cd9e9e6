#pragma once

namespace Varnholt {

class BackpackAttributesCalcer {};

}  // namespace Varnholt
