#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

namespace kivo {

class Archive;

// What an archive knows of a class. There is one for each class, so its address identifies the class.
struct SavedClass {
    std::string_view name;
    std::size_t size;
    std::shared_ptr<void> (*create)();
    void (*savedFields)(void* object, Archive& archive);
    // Null where the class has no such step.
    void (*beforeRead)(void* object);
    void (*afterRead)(void* object);
};

template <class T>
constexpr SavedClass describeSavedClass() {
    SavedClass description{T::SAVED_NAME, sizeof(T), []() -> std::shared_ptr<void> { return std::make_shared<T>(); },
                           [](void* object, Archive& archive) { static_cast<T*>(object)->savedFields(archive); }};
    if constexpr (requires(T& object) { object.beforeRead(); }) {
        description.beforeRead = [](void* object) { static_cast<T*>(object)->beforeRead(); };
    }
    if constexpr (requires(T& object) { object.afterRead(); }) {
        description.afterRead = [](void* object) { static_cast<T*>(object)->afterRead(); };
    }
    return description;
}

template <class T>
inline constexpr SavedClass SAVED_CLASS = describeSavedClass<T>();

} // namespace kivo
