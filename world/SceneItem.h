#pragma once
#include <cstdint>
#include <memory>

#include "world/SceneItemProperty.h"
#include "world/SceneItemType.h"

// A world item as data: its id, its kind and the kind's property record, which it owns.
class SceneItem {
public:
    int32_t Id = 0;
    SceneItemType Type = SceneItemType::other;
    std::unique_ptr<SceneItemProperty> Property;

    SceneItem() = default;
    virtual ~SceneItem() = default;

    virtual SceneItemProperty* GetProperty() const { return Property.get(); }
    virtual SceneItemProperty* SetProperty(std::unique_ptr<SceneItemProperty> p) {
        Property = std::move(p);
        return Property.get();
    }

    // The kind class's record for `id`, with the kind's default properties; none outside 1 to 9.
    static std::unique_ptr<SceneItem> Create(int32_t id, SceneItemType type);
};

// The shape every kind class shares: built bare it holds only its kind; built with an id it also
// holds a fresh property record of the kind.
template <SceneItemType Kind, typename KindProperty>
class SceneItemOfKind : public SceneItem {
public:
    using PropertyType = KindProperty;

    SceneItemOfKind() { Type = Kind; }
    explicit SceneItemOfKind(int32_t id) : SceneItemOfKind() {
        Id = id;
        Property = std::make_unique<KindProperty>();
    }

    // None when a record of another kind was stored through the base class.
    KindProperty* GetProperty() const override { return dynamic_cast<KindProperty*>(Property.get()); }
    using SceneItem::SetProperty;
    KindProperty* SetProperty(std::unique_ptr<KindProperty> p) {
        Property = std::move(p);
        return GetProperty();
    }
};
