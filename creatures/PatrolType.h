#pragma once

// How an idle zombie or dog walks around its home.
enum class PatrolType {
    TwoPiont = 0,     // back and forth
    FourPiont = 1,    // the four edge midpoints of its area
    RandomPiont = 2,  // ahead in random directions
    Static = 3,       // stands
};
