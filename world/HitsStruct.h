#pragma once

// Hits counted on one gathered tree or mineral.
struct HitsStruct {
    int hits = 0;
    int prototypeIndex = 0;  // not read
};
