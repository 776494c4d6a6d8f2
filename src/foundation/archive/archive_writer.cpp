/*
 * Turns an object graph into the bytes of a file. `write` numbers the root and then writes the
 * record of each numbered object, while references met on the way number new objects and so
 * lengthen the list. Values gather in one buffer as the text and class tables grow beside it; at
 * the end the tables go in front and `seal` adds the header. A running sum of the memory that
 * reading will take must fit the allowance first.
 */
#include "foundation/archive/address_numbers.h"
#include "foundation/archive/archive.h"
#include "foundation/archive/archive_format.h"
#include "foundation/archive/object_graph.h"

#include <fmt/core.h>

#include <bit>
#include <deque>
#include <unordered_map>

namespace kivo {
namespace {

using namespace archive_format;

class ArchiveWriter final : public Archive {
public:
    // Room for a long career: memory that is never touched costs nothing, and growing would copy it all.
    ArchiveWriter() : Archive(false) { m_values.reserve(std::size_t{4} << 20); }

    std::string write(const SavedClass& rootClass, void* root) {
        // Shared objects are written one after another, so a long chain of references costs no stack.
        numberOf(rootClass, root);
        for (std::size_t i = 0; i < m_objectClasses.size(); ++i) {
            record(*m_objectClasses[i], m_objectNumbers.addressOf(i));
        }

        // Must come before the text table is written out, since it adds class and field names to
        // the texts. It also adds the last part of the memory sum.
        const std::string classes = classTable();
        std::string tables;
        appendVarint(tables, m_textNumbers.size());
        tables += m_texts;
        tables += classes;
        appendVarint(tables, m_objectClasses.size());
        std::string body = std::move(m_values.insert(0, tables));
        // A body of 1 MiB may ask for 32 + 128 = 160 MiB; from 7.75 MiB on, the cap of 1 GiB
        // applies.
        require(m_memoryToRead <= memoryAllowance(body.size()), "the graph is too large");
        return seal(std::move(body));
    }

    [[noreturn]] void reject(std::string_view problem) const override {
        if (m_record.layout == nullptr) {
            throw ArchiveError(std::string(problem));
        }
        // `enterField` has already counted the field whose value is being written, hence the minus
        // one. Before the first field there is no name to give.
        const std::string_view field = m_record.fieldsDone > 0 ? m_record.layout->fields[m_record.fieldsDone - 1] : "";
        throw ArchiveError(fmt::format("{} ({}.{})", problem, m_record.layout->name, field));
    }

private:
    // A class's fields, as its first object listed them.
    struct Layout {
        std::size_t number = 0;
        std::string_view name;
        std::vector<std::string_view> fields;
        // While this is false, `enterField` may add to the list. If a class nests a value of its
        // own class, the inner one completes the list and the outer one goes on from its own
        // count.
        bool isComplete = false;
    };
    struct OpenRecord {
        Layout* layout = nullptr;
        std::size_t fieldsDone = 0;
        int depth = 0;
    };

    bool enterField(std::string_view name) override {
        Layout& layout = *m_record.layout;
        if (m_record.fieldsDone == layout.fields.size()) {
            require(!layout.isComplete, "objects of one class list different fields");
            require(layout.fields.size() < MAX_FIELDS, "a class has too many fields");
            require(std::ranges::find(layout.fields, name) == layout.fields.end(), "a field is listed twice");
            layout.fields.push_back(name);
        }
        const std::string_view expected = layout.fields[m_record.fieldsDone++];
        require(expected.data() == name.data() || expected == name, "objects of one class list different fields");
        return true;
    }

    std::int64_t integer(std::int64_t value) override {
        const auto bits = static_cast<std::uint64_t>(value);
        const std::uint64_t zigzag = value < 0 ? ~(bits << 1) : bits << 1;
        // The head has room for 61 bits, which covers -2^60 to 2^60 - 1. The zigzag form keeps
        // small negative numbers short: -2 becomes 3, and 2 becomes 4.
        if (std::countl_zero(zigzag) >= TAG_BITS) {
            head(Tag::INTEGER, zigzag);
        } else {
            head(Tag::WIDE_INTEGER, 0);
            // The plain bits are stored here, not the zigzag form, and the reader takes them back
            // unchanged.
            appendFixed(m_values, bits, sizeof bits);
        }
        return value;
    }

    double real(double value) override {
        head(Tag::REAL, 0);
        appendFixed(m_values, std::bit_cast<std::uint64_t>(value), sizeof value);
        return value;
    }

    bool presence(bool isPresent) override {
        // A present value needs no mark, as the head written next for it has another tag.
        if (!isPresent) {
            head(Tag::NONE, 0);
        }
        return isPresent;
    }

    std::size_t length(std::size_t elements, std::size_t valuesEach, std::size_t bytesEach) override {
        head(Tag::LIST, elements * valuesEach);
        // Matches what the reader's `length` charges for the same list.
        m_memoryToRead += elements * bytesEach;
        return elements;
    }

    void text(std::string& value) override {
        head(Tag::TEXT, numberOf(value));
        m_memoryToRead += value.size();
    }

    void record(const SavedClass& savedClass, void* object) override {
        require(m_record.depth < MAX_DEPTH, "values are nested too deeply");
        // This reference stays good while nested records add layouts, since an `unordered_map`
        // does not move its elements.
        Layout& layout = layoutOf(savedClass);
        head(Tag::RECORD, layout.number);
        const OpenRecord outer = std::exchange(m_record, {&layout, 0, m_record.depth + 1});
        savedClass.savedFields(object, *this);
        // `enterField` catches a field that is extra or out of place; this catches an object that
        // stops short.
        require(m_record.fieldsDone == layout.fields.size(), "objects of one class list different fields");
        layout.isComplete = true;
        m_record = outer;
    }

    std::shared_ptr<void> reference(const SavedClass& savedClass, void* object) override {
        if (presence(object != nullptr)) {
            // Only the number is written here; the object's own record comes from the loop in
            // `write`.
            head(Tag::REFERENCE, numberOf(savedClass, object));
        }
        return nullptr;
    }

    std::string_view referredClassName() override { return {}; }

    void head(Tag tag, std::uint64_t number) { appendHead(m_values, tag, number); }

    Layout& layoutOf(const SavedClass& savedClass) {
        const auto [place, isNew] = m_layouts.try_emplace(&savedClass);
        if (isNew) {
            place->second = {m_layoutsInOrder.size(), savedClass.name};
            m_layoutsInOrder.push_back(&place->second);
        }
        return place->second;
    }

    std::size_t numberOf(const SavedClass& savedClass, void* object) {
        const std::size_t number = m_objectNumbers.numberOf(object);
        // A new address gets the next free number, which equals the count of objects so far.
        if (number == m_objectClasses.size()) {
            m_objectClasses.push_back(&savedClass);
            m_memoryToRead += savedClass.size + MEMORY_PER_ENTRY;
        }
        // Objects are told apart by address alone, and an object can share its address with its
        // first member. Such a pair is refused here.
        require(m_objectClasses[number] == &savedClass, "an object is referred to as two classes");
        return number;
    }

    std::size_t numberOf(const std::string& text) {
        const auto [place, isNew] = m_textNumbers.try_emplace(text, m_textNumbers.size());
        // A repeated text reuses its number. Its entry is charged once, here, while `text` charges
        // the bytes at each use.
        if (isNew) {
            appendVarint(m_texts, text.size());
            m_texts += text;
            m_memoryToRead += MEMORY_PER_ENTRY;
        }
        return place->second;
    }

    std::string classTable() {
        std::string table;
        appendVarint(table, m_layoutsInOrder.size());
        for (const Layout* layout : m_layoutsInOrder) {
            appendVarint(table, numberOf(std::string(layout->name)));
            appendVarint(table, layout->fields.size());
            for (const std::string_view field : layout->fields) {
                appendVarint(table, numberOf(std::string(field)));
            }
            // One entry for the class and one for each field: three fields cost 4 * 64 = 256
            // bytes.
            m_memoryToRead += (1 + layout->fields.size()) * MEMORY_PER_ENTRY;
        }
        return table;
    }

    std::string m_texts;
    std::unordered_map<std::string, std::size_t> m_textNumbers;
    std::unordered_map<const SavedClass*, Layout> m_layouts;
    std::vector<const Layout*> m_layoutsInOrder;
    std::deque<const SavedClass*> m_objectClasses;
    AddressNumbers m_objectNumbers;
    std::string m_values;
    OpenRecord m_record;
    std::size_t m_memoryToRead = 0;
};

} // namespace

std::string encodeGraph(const SavedClass& rootClass, void* root) {
    return ArchiveWriter().write(rootClass, root);
}

} // namespace kivo
