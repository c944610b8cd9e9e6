#pragma once

// A plain helper of the pick-up prototype; neither method does anything.
class ItemDataManager {
public:
    void AddItem() {}
    void RemoveItem() {}
};
