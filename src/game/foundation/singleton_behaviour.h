// The base of the managers: components of which one at a time is registered as the instance.
#pragma once

#include "engine/content/field_table.h"
#include "game/prelude.h"

namespace game {

enum class SingletonType {
    One,       // lives with its scene
    Infinite,  // kept across scene loads
};

inline EnumNames NamesOf(SingletonType) {
    return {"One", "Infinite"};
}

template <class T>
class SingletonBehaviour : public Component {
public:
    // Empty until the first T has woken, and again once that one is gone.
    static inline Ref<T> Instance;

    void Describe(FieldTable& table) override {
        Component::Describe(table);
        table.Field("myType", myType);
    }

protected:
    virtual void Initialize() {
        Log("Singleton woke: ", NameOfType(typeid(T)));
        T* self = static_cast<T*>(this);
        if (!Instance || Instance->Object().IsDestroyed()) {
            Instance = self;
        } else if (Instance.Pointer() != self) {
            Object().Destroy();
            LogWarning("An instance of this singleton already exist");
        }
        if (myType == SingletonType::Infinite) Object().KeepAcrossScenes();
    }

private:
    void OnWake() final { Initialize(); }

    SingletonType myType = SingletonType::One;
};

}  // namespace game
