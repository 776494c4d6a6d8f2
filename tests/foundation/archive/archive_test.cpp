/*
 * Sends small object graphs through encodeGraph and decodeGraph, and hands the reader files built
 * byte by byte to see which ones it refuses. The types at the top list their fields in
 * savedFields, which serves both writing and reading. The helpers below them build damaged files
 * under a correct checksum, so that a refusal must come from the contents and not from the seal.
 */
#include "foundation/archive/archive.h"

#include "foundation/archive/archive_format.h"
#include "foundation/archive/object_graph.h"

#include <gmock/gmock.h>

#include <limits>
#include <map>

namespace kivo {
namespace {

using archive_format::Tag;
using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Grip { LOOSE, FIRM };

// A value saved by its key alone. Reading looks the key up again, so a pointer to a Wood comes
// back as the address of the known constant.
struct Wood {
    std::string_view name;

    std::string_view savedKey() const { return name; }
    static const Wood* withSavedKey(std::string_view name);
};
constexpr Wood WILLOW{"willow"};
// An unknown name gives null, which the reader turns into a "no such entry" error.
const Wood* Wood::withSavedKey(std::string_view name) {
    return name == WILLOW.name ? &WILLOW : nullptr;
}

struct Bat {
    static constexpr std::string_view SAVED_NAME = "Bat";

    bool isOiled = false;
    std::vector<std::int64_t> numbers;
    float weight = 0;
    Grip grip = Grip::LOOSE;
    DateTime made;
    std::array<std::optional<std::string>, 2> stickers;
    std::map<std::string, std::vector<bool>> knocks;
    const Wood* wood = nullptr;

    // The default comparison compares wood by address, so two bats are equal only if reading found
    // WILLOW itself.
    bool operator==(const Bat&) const = default;
    void savedFields(Archive& archive) {
        archive.field("isOiled", isOiled);
        archive.field("numbers", numbers);
        archive.field("weight", weight);
        // The last two arguments are the lowest and highest values allowed. A Grip of 9 lies
        // outside them and is refused on writing.
        archive.field("grip", grip, Grip::LOOSE, Grip::FIRM);
        archive.field("made", made);
        archive.field("stickers", stickers);
        archive.field("knocks", knocks);
        archive.field("wood", wood);
    }
};

// Holds its Wood by value. A file without the field leaves a Wood that is not WILLOW and could not
// be found again by its key, so reading must fail.
struct Stump {
    static constexpr std::string_view SAVED_NAME = "Stump";

    Wood wood;

    void savedFields(Archive& archive) { archive.field("wood", wood); }
};

struct Node {
    static constexpr std::string_view SAVED_NAME = "Node";

    int number = 0;
    std::string name;
    std::vector<std::shared_ptr<Node>> children;
    // Weak, because a parent and child that owned each other would never be freed.
    std::weak_ptr<Node> parent;
    std::vector<Node> nested;
    std::string parentNameAfterRead;

    void savedFields(Archive& archive) {
        archive.field("number", number);
        archive.field("name", name);
        archive.field("children", children);
        archive.field("parent", parent);
        archive.field("nested", nested);
    }
    // Copies the parent's name at the moment of the call, which later shows whether the parent had
    // been filled in by then.
    void afterRead() { parentNameAfterRead = parent.expired() ? "" : parent.lock()->name; }
};

// The same class some versions later: fields dropped, added and reordered.
struct LaterNode {
    // The saved name ties this type to files written from Node.
    static constexpr std::string_view SAVED_NAME = "Node";

    std::vector<LaterNode> nested;
    int added = 0;
    int number = 0;
    std::shared_ptr<LaterNode> parent;

    // Both fields start at 7, so a test can tell one that was read from the file, number, from one
    // the file lacks, added.
    void beforeRead() { added = number = 7; }
    void savedFields(Archive& archive) {
        archive.field("nested", nested);
        archive.field("added", added);
        archive.field("number", number);
        archive.field("parent", parent);
    }
};

// Encodes the start of one value. What the number means depends on the tag: a count for LIST, a
// class index for RECORD, a text index for TEXT.
std::string head(Tag tag, std::uint64_t number) {
    std::string bytes;
    archive_format::appendHead(bytes, tag, number);
    return bytes;
}

std::string repeated(const std::string& bytes, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) {
        all += bytes;
    }
    return all;
}

// A file with a valid checksum whose one object, of class 0, has one field. Class 1 is an empty Bat; text 3 is `text`.
std::string fileWith(std::string_view className, std::string_view field, const std::string& value,
                     std::string_view text = "oak") {
    // Braces make this a single byte with the value 4, equal to the number of texts appended
    // below, and not a string of four characters.
    std::string body{4};
    // The order matters, since texts are referred to by position, counted from 0: className is 0
    // and text is 3.
    for (const std::string_view entry : {className, field, Bat::SAVED_NAME, text}) {
        archive_format::appendVarint(body, entry.size());
        body += entry;
    }
    return archive_format::seal(body + std::string{2, 0, 1, 1, 2, 0, 1} + head(Tag::RECORD, 0) + value);
}

} // namespace

TEST(Archive, ValuesComeBackAsTheyWere) {
    using Limits = std::numeric_limits<std::int64_t>;
    // The numbers take in both ends of the 64-bit range and the neighbours 2^60 - 1 and 2^60. 1.1F
    // has no exact binary form, so it compares equal only if no precision is lost. A missing
    // sticker and an empty list under an empty key must survive as well.
    Bat bat{true,
            {0, -1, 300, Limits::min(), Limits::max(), 1LL << 60, (1LL << 60) - 1},
            1.1F,
            Grip::FIRM,
            dateOf(1877, 3, 15),
            {std::nullopt, "né"},
            {{"nets", {true, false}}, {"", {}}},
            &WILLOW};
    EXPECT_EQ(*decodeGraph<Bat>(encodeGraph(bat)), bat);
}

TEST(Archive, SharedObjectsAreSharedAgainBeforeAnyAfterReadStep) {
    const auto root = std::make_shared<Node>(Node{.name = "root"});
    const auto child = std::make_shared<Node>(Node{.name = "child", .parent = root});
    root->children = {child, child};
    // This node is held by value and points to child. Its parentNameAfterRead would be empty if
    // its afterRead step ran before child's own fields were read.
    root->nested = {Node{.parent = child}};

    const auto read = decodeGraph<Node>(encodeGraph(*root));
    EXPECT_EQ(read->children.at(0), read->children.at(1));
    EXPECT_EQ(read->children[0]->parent.lock(), read);
    EXPECT_EQ(read->nested.at(0).parentNameAfterRead, "child");
}

TEST(Archive, ALongChainOfReferencesNeedsNoStack) {
    Node root;
    for (int i = 0; i < 100'000; ++i) {
        root.children.push_back(std::make_shared<Node>(Node{.number = i}));
        // Each child's parent is the next child: child 0 first points to itself, then to child 1
        // on the following pass, and so on up to 99,999. Code that followed these links by
        // recursion would nest about 100,000 calls.
        root.children[std::max(i - 1, 0)]->parent = root.children.back();
    }
    EXPECT_EQ(decodeGraph<Node>(encodeGraph(root))->children[99'998]->parent.lock()->number, 99'999);
}

TEST(Archive, AFileOfAnotherVersionIsReadByFieldName) {
    // The object is first met in a field that the later class skips.
    const auto shared = std::make_shared<Node>(Node{.number = 4});
    Node old{.number = 1, .children = {shared}, .parent = shared, .nested = {Node{.number = 2}, Node{.number = 3}}};

    const auto read = decodeGraph<LaterNode>(encodeGraph(old));
    EXPECT_EQ(read->number, 1);
    // The file has no such field, so the value from beforeRead stays.
    EXPECT_EQ(read->added, 7);
    EXPECT_EQ(read->nested.at(1).number, 3);
    EXPECT_EQ(read->parent->number, 4);
}

// The expected header contains zero bytes, so it needs the s suffix; a plain literal would end at
// the first zero. The checksum stands with its lowest byte first, as 26 39 F4 CB.
TEST(Archive, TheHeaderIsAsDocumented) {
    using namespace std::string_literals;
    // The usual check value of CRC-32, CBF43926, is that of these nine digits.
    EXPECT_EQ(archive_format::seal("123456789"), "KIVO\1\0\0\0\x09\0\0\0\x26\x39\xF4\xCB"s + "123456789");
}

TEST(Archive, ATextIsStoredOnce) {
    // Written out each time, the names alone would take 100,000 bytes. The limit of 2,000 leaves
    // room for one copy and a short reference from each node.
    Node root{.nested = std::vector(100, Node{.name = std::string(1000, 'x')})};
    EXPECT_LT(encodeGraph(root).size(), 2000U);
}

TEST(Archive, WhatCouldNotBeReadBackIsNotWritten) {
    Bat bat{.grip = static_cast<Grip>(9)};
    EXPECT_THAT([&] { encodeGraph(bat); }, ThrowsMessage<ArchiveError>("a value is out of range (Bat.grip)"));
    // A null in a list of objects is refused here because the reader refuses it too.
    Node node{.children = {nullptr}};
    EXPECT_THROW(encodeGraph(node), ArchiveError);
}

TEST(Archive, WhatCouldNotBeWrittenAgainIsNotRead) {
    const std::string lacksTheWood = fileWith("Stump", "other", head(Tag::NONE, 0));
    EXPECT_THAT([&] { decodeGraph<Stump>(lacksTheWood); }, ThrowsMessage<ArchiveError>(HasSubstr("Stump.wood")));
}

TEST(Archive, EveryTruncationAndEveryChangedByteIsRefused) {
    Node root{.name = "root", .nested = {Node{}}};
    const std::string file = encodeGraph(root);
    // Each pass flips one bit of byte i and also cuts the file to its first i bytes, beginning
    // with an empty file.
    for (std::size_t i = 0; i < file.size(); ++i) {
        std::string changed = file;
        changed[i] ^= 0x10;
        EXPECT_THROW(decodeGraph<Node>(changed), ArchiveError) << i;
        EXPECT_THROW(decodeGraph<Node>(file.substr(0, i)), ArchiveError) << i;
    }
}

TEST(Archive, AValidChecksumDoesNotMakeAFileTrusted) {
    // Opens a list holding one record of class 0, whose only field is nested again. Each repeat
    // therefore goes one Node deeper, and the empty list at the end of the last case closes the
    // chain.
    const std::string oneNested = head(Tag::LIST, 1) + head(Tag::RECORD, 0);
    // Each file is paired with a part of the message expected. Several indices lie just past the
    // last valid one: class 2 after 0 and 1, text 4 after 0 to 3, object 1 after the only object,
    // 0. The list of 2^50 items must fail because the file ends, not by reserving space for them.
    const std::pair<std::string, std::string> cases[] = {
        {fileWith("Bat", "number", head(Tag::INTEGER, 0)), "wrong class"},
        {fileWith("Node", "nested", head(Tag::LIST, 1) + head(Tag::RECORD, 1)), "wrong class"},
        {fileWith("Node", "nested", head(Tag::LIST, 1) + head(Tag::RECORD, 2)), "no class"},
        {fileWith("Node", "parent", head(Tag::REFERENCE, 1)), "no object"},
        {fileWith("Node", "name", head(Tag::TEXT, 4)), "no text"},
        {fileWith("Node", "name", head(Tag::INTEGER, 0)), "wrong type"},
        {fileWith("Node", "number", head(Tag::INTEGER, 1ULL << 40)), "too large"},
        {fileWith("Node", "number", std::string(20, '\xFF')), "no end"},
        {fileWith("Node", "children", head(Tag::LIST, 1) + head(Tag::NONE, 0)), "missing from a list"},
        {fileWith("Node", "nested", head(Tag::LIST, 1ULL << 50)), "ends too early"},
        {fileWith("Node", "nested", repeated(oneNested, 100'000) + head(Tag::LIST, 0)), "too deeply"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT([&] { decodeGraph<Node>(each.first); }, ThrowsMessage<ArchiveError>(HasSubstr(each.second)));
    }
    // Text 3 is the default "oak", while willow is the only known key.
    EXPECT_THAT([] { decodeGraph<Bat>(fileWith("Bat", "wood", head(Tag::TEXT, 3))); },
                ThrowsMessage<ArchiveError>(HasSubstr("no such entry")));
}

TEST(Archive, ASmallFileCannotClaimMuchMemory) {
    struct Diary {
        std::vector<std::string> pages;
    };
    // A local class cannot have a static SAVED_NAME, so its description is written out here: name,
    // size, a function that makes an object and one that visits its fields.
    constexpr SavedClass diary{
        "Diary", sizeof(Diary), []() -> std::shared_ptr<void> { return std::make_shared<Diary>(); },
        [](void* object, Archive& archive) { archive.field("pages", static_cast<Diary*>(object)->pages); }};
    // The file holds the long text once but refers to it 100,000 times. Expanded, that would be
    // 100,000 times 100,000 characters, or ten billion.
    const std::string pages = head(Tag::LIST, 100'000) + repeated(head(Tag::TEXT, 3), 100'000);
    EXPECT_THAT([&] { decodeGraph(diary, fileWith("Diary", "pages", pages, std::string(100'000, 'x'))); },
                ThrowsMessage<ArchiveError>(HasSubstr("too much memory")));
}

} // namespace kivo
