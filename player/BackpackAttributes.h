/*
 * Holds a calcer pointer that starts null, and gives Deploy an empty body.
 */
#pragma once
#include <memory>

#include "player/BackpackAttributesCalcer.h"
#include "player/GameAttributes.h"

namespace Varnholt {

class BackpackAttributes : public GameAttributes {
public:
    std::unique_ptr<BackpackAttributesCalcer> calcer;

    void Deploy() override {}
};

}  // namespace Varnholt
