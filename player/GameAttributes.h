#pragma once

namespace Varnholt {

// A set of attributes that can be recomputed.
class GameAttributes {
public:
    virtual ~GameAttributes() = default;
    virtual void Deploy() = 0;
};

}  // namespace Varnholt
