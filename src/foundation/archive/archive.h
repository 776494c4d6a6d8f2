#pragma once

#include "foundation/archive/saved_class.h"
#include "foundation/date_time.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace kivo {

// Writes or reads an object graph; docs/save_format.md describes the bytes.
//
// A saved class has a default constructor, whose values a field keeps when the file lacks it, and these public members:
//
//     static constexpr std::string_view SAVED_NAME = "Team";
//     void savedFields(Archive& archive); // the same `archive.field("name", name)` lines for every object
//     void beforeRead();                  // optional: before the fields are set
//     void afterRead();                   // optional: once the whole graph is read; throws to reject the file
//
// An object behind a pointer may still be blank during `savedFields`, so look into it only in `afterRead`.
//
// An entry of a fixed table, held by value or as `const T*`, may instead be saved as its key (a number or a text):
//
//     int savedKey() const;
//     static const Coach* withSavedKey(int key); // null for an unknown key, which rejects the file
//
// The checks in `savedFields` hold for writing too and then fail the save, so keep bounds generous.
class Archive {
public:
    virtual ~Archive() = default;

    bool isReading() const { return m_isReading; }

    // Takes bool, integers, float, double, enums, std::string, DateTime, saved classes and table entries, and vectors,
    // arrays, maps, optionals and smart pointers of these. A pointer may be null, unless it is in a list or a map.
    template <class T>
    void field(std::string_view name, T& value) {
        if (enterField(name)) {
            transfer(value);
        }
    }

    // A number or an enum that must lie between the bounds, both included.
    template <class T>
    void field(std::string_view name, T& value, std::type_identity_t<T> lowest, std::type_identity_t<T> highest) {
        if (enterField(name)) {
            transfer(value);
            require(value >= lowest && value <= highest, "a value is out of range");
        }
    }

    // A pointer that must be in the file and must not be null.
    template <class Pointer>
    void requiredField(std::string_view name, Pointer& pointer) {
        field(name, pointer);
        require(pointer != nullptr, "an object is missing");
    }

    // A vector or an array of pointers, some of which may be null.
    template <class List>
    void fieldWithGaps(std::string_view name, List& list) {
        if (enterField(name)) {
            transferList(list, [this](auto& pointer) { transfer(pointer); });
        }
    }

    // A list of pointers to a base class, each to an object of one of `Classes`.
    template <class... Classes, class Base>
    void polymorphicField(std::string_view name, std::vector<std::shared_ptr<Base>>& list) {
        if (enterField(name)) {
            transferList(list, [this](std::shared_ptr<Base>& pointer) {
                require((transferAs<Classes>(pointer) || ...), "an object is of the wrong class");
            });
        }
    }

    // Throws an `ArchiveError` that names the present class and field, unless the condition holds.
    void require(bool condition, std::string_view problem) const {
        if (!condition) [[unlikely]] {
            reject(problem);
        }
    }
    [[noreturn]] virtual void reject(std::string_view problem) const = 0;

protected:
    explicit Archive(bool isReading) : m_isReading(isReading) {}

    // False when the file lacks the field.
    virtual bool enterField(std::string_view name) = 0;

    // Each writes its argument and returns it, or ignores its argument and returns what it read.
    virtual std::int64_t integer(std::int64_t value) = 0;
    virtual double real(double value) = 0;
    virtual bool presence(bool isPresent) = 0;
    // The length of a list of elements, each made of `valuesEach` values and taking `bytesEach` bytes of memory.
    virtual std::size_t length(std::size_t elements, std::size_t valuesEach, std::size_t bytesEach) = 0;

    virtual void text(std::string& value) = 0;
    virtual void record(const SavedClass& savedClass, void* object) = 0;
    // Writes a reference to `object`, or returns the object that the file refers to.
    virtual std::shared_ptr<void> reference(const SavedClass& savedClass, void* object) = 0;
    // The class of the object that the next value refers to; empty while writing.
    virtual std::string_view referredClassName() = 0;

private:
    template <class T>
    void transfer(T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            value = integer(value) != 0;
        } else if constexpr (std::is_integral_v<T>) {
            const std::int64_t wide = integer(static_cast<std::int64_t>(value));
            value = static_cast<T>(wide);
            require(static_cast<std::int64_t>(value) == wide, "a number is too large");
        } else if constexpr (std::is_floating_point_v<T>) {
            value = static_cast<T>(real(value));
        } else if constexpr (std::is_enum_v<T>) {
            auto number = static_cast<std::underlying_type_t<T>>(value);
            transfer(number);
            value = static_cast<T>(number);
        } else if constexpr (requires { value.savedKey(); }) {
            if (const T* entry = transferKey(&value); m_isReading) {
                value = *entry;
            }
        } else if constexpr (requires { typename T::mapped_type; }) {
            transferMap(value);
        } else {
            record(SAVED_CLASS<T>, &value);
        }
    }

    void transfer(std::string& value) { text(value); }

    void transfer(DateTime& moment) {
        moment = DateTime(std::chrono::seconds(integer(moment.time_since_epoch().count())));
        // Wide enough for any wrong clock, narrow enough that sums and differences cannot overflow.
        constexpr std::chrono::seconds LIMIT(std::int64_t{1} << 60);
        require(moment > DateTime(-LIMIT) && moment < DateTime(LIMIT), "a date is out of range");
    }

    template <class T>
    void transfer(std::vector<T>& list) {
        transferList(list, [this](auto&& element) { transferElement(element); });
    }

    template <class T, std::size_t SIZE>
    void transfer(std::array<T, SIZE>& list) {
        transferList(list, [this](T& element) { transferElement(element); });
    }

    template <class T>
    void transfer(std::optional<T>& value) {
        if (presence(value.has_value())) {
            transfer(m_isReading ? value.emplace() : *value);
        } else {
            value.reset();
        }
    }

    template <class T>
    void transfer(const T*& entry) {
        entry = presence(entry != nullptr) ? transferKey(entry) : nullptr;
    }

    template <class T>
    void transfer(std::shared_ptr<T>& pointer) {
        using Class = std::remove_const_t<T>;
        if constexpr (std::is_polymorphic_v<Class>) {
            const T* target = pointer.get();
            require(m_isReading || !target || typeid(*target) == typeid(Class), "an object is of a derived class");
        }
        auto object = reference(SAVED_CLASS<Class>, const_cast<Class*>(pointer.get()));
        if (m_isReading) {
            pointer = std::static_pointer_cast<T>(std::move(object));
        }
    }

    template <class T>
    void transfer(std::weak_ptr<T>& pointer) {
        std::shared_ptr<T> object = pointer.lock();
        transfer(object);
        pointer = object;
    }

    template <class T>
    void transferElement(T& element) {
        if constexpr (std::is_same_v<T, std::vector<bool>::reference>) {
            element = integer(element) != 0;
        } else {
            transfer(element);
        }
        if constexpr (std::is_pointer_v<T> || requires { element.get(); }) {
            require(element != nullptr, "an object is missing from a list");
        }
    }

    template <class List, class Transfer>
    void transferList(List& list, Transfer transferOne) {
        const std::size_t count = length(list.size(), 1, sizeof(typename List::value_type));
        if constexpr (requires { list.resize(count); }) {
            if (m_isReading) {
                list.clear();
                list.resize(count);
            }
        }
        require(count == list.size(), "a list has the wrong length");
        for (auto&& element : list) {
            transferOne(element);
        }
    }

    template <class Map>
    void transferMap(Map& map) {
        const std::size_t count = length(map.size(), 2, sizeof(typename Map::value_type) + 4 * sizeof(void*));
        if (!m_isReading) {
            for (auto& [storedKey, value] : map) {
                typename Map::key_type key = storedKey;
                transferElement(key);
                transferElement(value);
            }
            return;
        }
        map.clear();
        for (std::size_t i = 0; i < count; ++i) {
            typename Map::key_type key{};
            transferElement(key);
            const auto [place, isNew] = map.try_emplace(std::move(key));
            require(isNew, "a key is repeated");
            transferElement(place->second);
        }
    }

    template <class T>
    const T* transferKey(const T* entry) {
        using Given = std::remove_cvref_t<decltype(entry->savedKey())>;
        using Key = std::conditional_t<std::is_convertible_v<Given, std::string_view>, std::string, Given>;
        Key key = m_isReading ? Key{} : Key(entry->savedKey());
        transfer(key);
        const T* found = T::withSavedKey(key);
        require(found != nullptr, "a table has no such entry");
        return m_isReading ? found : entry;
    }

    template <class Class, class Base>
    bool transferAs(std::shared_ptr<Base>& pointer) {
        std::shared_ptr<Class> object = std::dynamic_pointer_cast<Class>(pointer);
        if (!object && referredClassName() != Class::SAVED_NAME) {
            return false;
        }
        transfer(object);
        pointer = std::move(object);
        return true;
    }

    bool m_isReading;
};

} // namespace kivo
