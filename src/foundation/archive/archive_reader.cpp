/*
 * Rebuilds an object graph from the bytes of a file. `ArchiveReader` creates the root blank and
 * then fills the created objects one by one: each class's `savedFields` calls back into the
 * reader, which moves a single position through the body, and a new object met through a reference
 * joins the queue. The after-read steps run once the whole graph is filled. `decodeGraph` then
 * encodes the result as a test, and `checkGraph` does the same work with a thread-local flag
 * raised.
 */
#include "foundation/archive/archive.h"
#include "foundation/archive/archive_body.h"
#include "foundation/archive/object_graph.h"

#include <fmt/core.h>

#include <bit>
#include <ranges>

namespace kivo {
namespace {

using namespace archive_format;

thread_local bool checking = false;

// Marks this thread as checking a file for as long as it lives.
class Checking {
public:
    Checking() { checking = true; }
    ~Checking() { checking = false; }
    Checking(const Checking&) = delete;
    Checking& operator=(const Checking&) = delete;
};

class ArchiveReader final : public Archive {
public:
    explicit ArchiveReader(std::string_view body)
        : Archive(true), m_body(body), m_objects(m_body.objectPositions.size()) {}

    std::shared_ptr<void> read(const SavedClass& rootClass) {
        // A reference creates its object blank. Filling it waits its turn, so a long chain costs no stack.
        std::shared_ptr<void> root = objectNumbered(0, rootClass);
        // NOLINTNEXTLINE(modernize-loop-convert): the list grows during the walk.
        for (std::size_t i = 0; i < m_created.size(); ++i) {
            const std::size_t number = m_created[i];
            m_body.position = m_body.objectPositions[number];
            fill(*m_objects[number].savedClass, m_objects[number].pointer.get());
        }

        // Nested values go first, since their owner's step may move them.
        for (const auto& [savedClass, value] : m_valuesAwaitingAfterRead) {
            savedClass->afterRead(value);
        }
        // Going backwards puts the root last and an object before the one that first referred to
        // it. Sharing can upset this: if the root refers to A and then B, and B also to A, the
        // order is B, A, root. A step therefore cannot count on those of all the objects it refers
        // to.
        for (const std::size_t number : m_created | std::views::reverse) {
            if (const SharedObject& object = m_objects[number]; object.savedClass->afterRead != nullptr) {
                object.savedClass->afterRead(object.pointer.get());
            }
        }
        return root;
    }

    // Only the game's own names are quoted: a name from the file could forge a log line.
    [[noreturn]] void reject(std::string_view problem) const override {
        if (m_record.savedClass == nullptr) {
            throw ArchiveError(std::string(problem));
        }
        throw ArchiveError(fmt::format("{} ({}.{})", problem, m_record.savedClass->name, m_record.field));
    }

private:
    struct OpenRecord {
        const SavedClass* savedClass = nullptr;
        const Body::Layout* layout = nullptr;
        std::size_t start = 0;
        int depth = 0;
        // The stored field at which the body stands.
        std::size_t next = 0;
        std::string_view field;
    };
    struct SharedObject {
        const SavedClass* savedClass = nullptr;
        std::shared_ptr<void> pointer;
    };

    bool enterField(std::string_view name) override {
        m_record.field = name;
        const std::vector<std::string_view>& stored = m_record.layout->fields;
        // Fields asked for in stored order need no search. If the file holds a, b, c and the class
        // starts with c, two values are skipped. For a field that the file lacks, the position
        // stays where it was.
        if (m_record.next == stored.size() || stored[m_record.next] != name) {
            const auto found = std::ranges::find(stored, name);
            if (found == stored.end()) {
                return false;
            }
            goToStoredField(static_cast<std::size_t>(found - stored.begin()));
        }
        // Counted before the value is read, so the caller must go on to read exactly one value.
        ++m_record.next;
        return true;
    }

    std::int64_t integer(std::int64_t /*value*/) override {
        const auto [tag, number] = m_body.takeHead();
        if (tag == Tag::WIDE_INTEGER) {
            return static_cast<std::int64_t>(m_body.takeWord());
        }
        require(tag == Tag::INTEGER, WRONG_TYPE);
        // The lowest bit tells the sign: 4 gives 2, and 3 gives ~1, which is -2.
        return static_cast<std::int64_t>((number & 1) != 0 ? ~(number >> 1) : number >> 1);
    }

    double real(double /*value*/) override {
        take(Tag::REAL);
        return std::bit_cast<double>(m_body.takeWord());
    }

    bool presence(bool /*isPresent*/) override {
        const std::size_t start = m_body.position;
        if (m_body.takeHead().tag == Tag::NONE) {
            return false;
        }
        // Only the head of an absent value is used up; any other is put back for the read that
        // follows.
        m_body.position = start;
        return true;
    }

    std::size_t length(std::size_t /*elements*/, std::size_t valuesEach, std::size_t bytesEach) override {
        const std::size_t values = take(Tag::LIST);
        // With two values to an element, six stored values make three elements and five are
        // refused.
        require(values % valuesEach == 0, "a key has no value");
        m_body.charge(values / valuesEach * bytesEach);
        return values / valuesEach;
    }

    void text(std::string& value) override {
        const std::string_view stored = m_body.texts[take(Tag::TEXT)];
        // Many values may name one stored text, and each gets its own copy, so each is charged.
        m_body.charge(stored.size());
        value = stored;
    }

    void record(const SavedClass& savedClass, void* object) override {
        fill(savedClass, object);
        if (savedClass.afterRead != nullptr) {
            // The bare address is used only at the end of `read`, so the owner must not move this
            // value while the rest is filled.
            m_valuesAwaitingAfterRead.emplace_back(&savedClass, object);
        }
    }

    std::shared_ptr<void> reference(const SavedClass& savedClass, void* /*object*/) override {
        return presence(true) ? objectNumbered(take(Tag::REFERENCE), savedClass) : nullptr;
    }

    std::string_view referredClassName() override {
        const auto [tag, number] = m_body.headAt(m_body.position);
        require(tag == Tag::REFERENCE, WRONG_TYPE);
        return classNameOfObject(number);
    }

    std::size_t take(Tag expected) {
        const auto [tag, number] = m_body.takeHead();
        require(tag == expected, WRONG_TYPE);
        return number;
    }

    void fill(const SavedClass& savedClass, void* object) {
        // Nested values recurse through `savedFields` and `record`, so this limit bounds the
        // stack. References are queued and add no depth.
        require(m_record.depth < MAX_DEPTH, "values are nested too deeply");
        const Body::Layout& layout = m_body.layouts[take(Tag::RECORD)];
        require(layout.name == savedClass.name, WRONG_CLASS);
        // The record's head has been taken, so the position saved here is that of its first field,
        // to which `goToStoredField` can return.
        const OpenRecord outer = std::exchange(m_record, {&savedClass, &layout, m_body.position, m_record.depth + 1});
        if (savedClass.beforeRead != nullptr) {
            savedClass.beforeRead(object);
        }
        savedClass.savedFields(object, *this);
        // Skips whatever the class did not ask for, so that the owner goes on at the value after
        // this record.
        goToStoredField(layout.fields.size());
        m_record = outer;
    }

    void goToStoredField(std::size_t index) {
        // Values vary in size and are skipped forwards only. Going from field 3 back to field 1
        // means starting again at the first value and skipping one.
        if (index < m_record.next) {
            m_body.position = m_record.start;
            m_record.next = 0;
        }
        m_body.skipValues(index - m_record.next);
        m_record.next = index;
    }

    std::string_view classNameOfObject(std::size_t number) {
        return m_body.layouts[m_body.headAt(m_body.objectPositions[number]).number].name;
    }

    // All references to one number share one pointer, perhaps to an object that is still blank.
    // The class name is compared and the memory charged before the object is created.
    std::shared_ptr<void> objectNumbered(std::size_t number, const SavedClass& savedClass) {
        SharedObject& object = m_objects[number];
        if (object.savedClass == nullptr) {
            require(classNameOfObject(number) == savedClass.name, WRONG_CLASS);
            m_body.charge(savedClass.size);
            object = {&savedClass, savedClass.create()};
            m_created.push_back(number);
        }
        require(object.savedClass == &savedClass, WRONG_CLASS);
        return object.pointer;
    }

    static constexpr std::string_view WRONG_TYPE = "a value is of the wrong type";
    static constexpr std::string_view WRONG_CLASS = "an object is of the wrong class";

    // Declared before `m_objects`, whose size the constructor takes from it.
    Body m_body;
    std::vector<SharedObject> m_objects;
    std::vector<std::size_t> m_created;
    std::vector<std::pair<const SavedClass*, void*>> m_valuesAwaitingAfterRead;
    OpenRecord m_record;
};

} // namespace

std::shared_ptr<void> decodeGraph(const SavedClass& rootClass, std::string_view file) {
    std::shared_ptr<void> root = ArchiveReader(unseal(file)).read(rootClass);
    // A field that the file lacks may have kept a default that fails a check. Such a graph would block every later
    // save, so it is refused now.
    encodeGraph(rootClass, root.get());
    return root;
}

void checkGraph(const SavedClass& rootClass, std::string_view file) {
    // Clears the flag when the function ends, by a throw as well, and after the decoded root has
    // been released.
    const Checking checkingHere;
    decodeGraph(rootClass, file);
}

bool isCheckingGraph() {
    return checking;
}

} // namespace kivo
