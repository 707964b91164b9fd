/*
 * Tests the pieces that let lists live in memory shared between processes. type_rel_link stores
 * its target as an offset from its own address, so a byte copy of a link and its target still
 * points within the copy. type_atom_list keeps its ring and its pool link that way over a
 * _chCellPool, and _chInplaceAlloc lays out its header and nodes in memory the caller provides.
 * Each structure is copied with memcpy and the source is overwritten, and the copy must keep
 * working. Full pools and broken preconditions are checked through AssertionRecorder.
 */
#include "AssertionRecorder.h"

#include "_chAlloc.h"
#include "_chAtomList.h"

#include <gtest/gtest.h>

#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace {

// A region as a shared mapping would hold it: a cell pool, its cells, then a list over it.
const DWORD kCells = 512;
// Holds the pool header, kCells bytes of cells and the list header back to back in one array, so a
// single memcpy moves all three.
struct alignas(8) Region
{
    unsigned char bytes[sizeof(_chCellPool) + kCells + sizeof(type_atom_list)];

    _chCellPool* pool() { return reinterpret_cast<_chCellPool*>(bytes); }
    // The list header sits just past the cells, so its links to nodes and to the pool point
    // backwards within the same Region.
    type_atom_list* list() { return reinterpret_cast<type_atom_list*>(bytes + sizeof(_chCellPool) + kCells); }
};

// Reads each node's data as a null-terminated string, in ring order.
std::vector<std::string> texts_of(type_atom_list& list)
{
    std::vector<std::string> texts;
    for (type_atom_list::iterator it = list.begin(); it != list.end(); ++it)
        texts.push_back(static_cast<const char*>(*it));
    return texts;
}

} // namespace

TEST(SelfRelativeLink, NoneAndTargetsSurviveACopy)
{
    struct Pair { type_rel_link link; int target; };
    Pair a;
    a.link.set(nullptr);
    EXPECT_EQ(nullptr, a.link.get());
    Pair b;
    std::memcpy(&b, &a, sizeof a);
    EXPECT_EQ(nullptr, b.link.get()) << "none read at another address";

    a.link.set(&a.target);
    // The offset is counted from the link's own address, so the int that follows the link in Pair
    // lies 4 bytes on.
    EXPECT_EQ(4, a.link.m_nOffset);
    std::memcpy(&b, &a, sizeof a);
    // The copied offset now resolves to the copy's target, not to a's.
    EXPECT_EQ(&b.target, b.link.get());

    a.link.set(&a.link);
    // Offset zero means the link itself, so none must be stored some other way; the copy above
    // still read none back at a new address.
    EXPECT_EQ(&a.link, a.link.get()) << "a link to itself is not none";
}

TEST(AtomList, ACopiedRegionReadsBackTheSame)
{
    Region* original = new Region;
    new (original->pool()) _chCellPool(kCells);
    new (original->list()) type_atom_list;
    // The pool must be set before the first push_back, which otherwise fails.
    original->list()->set_pPool(original->pool());
    for (const char* text : {"first", "second", "third"}) {
        // The length plus one leaves room for the terminator.
        void* data = original->list()->push_back(static_cast<DWORD>(std::strlen(text) + 1));
        ASSERT_NE(nullptr, data);
        std::strcpy(static_cast<char*>(data), text);
    }

    Region* copy = new Region;
    std::memcpy(copy, original, sizeof(Region));
    std::memset(original, 0xCC, sizeof(Region));  // nothing of the copy may point back here

    type_atom_list& list = *copy->list();
    // The pool link was copied as an offset, so it resolves to the copy's own pool.
    EXPECT_EQ(copy->pool(), list.get_pPool());
    EXPECT_EQ(3, list.size());
    EXPECT_EQ((std::vector<std::string>{"first", "second", "third"}), texts_of(list));
    for (type_atom_list::iterator it = list.begin(); it != list.end(); ++it) {
        const type_cell* cell = type_cell::from_chain(it.m_pThisNode);
        // Each node's cell must lie inside the copied pool and be marked as in use.
        EXPECT_TRUE(copy->pool()->is_valid_cell(cell));
        EXPECT_FALSE(cell->is_free_cell());
    }

    // The copy goes on working: nodes are erased and added through its own pool.
    list.erase(list.begin());
    std::strcpy(static_cast<char*>(list.push_back(6)), "fourth");
    EXPECT_EQ((std::vector<std::string>{"second", "third", "fourth"}), texts_of(list));

    // The list is destroyed first, so its cells are back in the pool before the pool's destructor
    // checks them.
    list.~type_atom_list();
    copy->pool()->~_chCellPool();  // every cell given back and merged: no assertion
    delete copy;
    delete original;
}

TEST(AtomList, APoolThatIsFullRefusesNodes)
{
    Region region;
    new (region.pool()) _chCellPool(kCells);
    new (region.list()) type_atom_list;
    region.list()->set_pPool(region.pool());
    int added = 0;
    while (region.list()->push_back(60) != nullptr) ++added;
    // The test counts 72 bytes of pool for each 60-byte node, and 512 / 72 rounds down to 7 nodes
    // before push_back returns null.
    EXPECT_EQ(static_cast<int>(kCells / 72), added);
    EXPECT_EQ(added, region.list()->size());
    region.list()->~type_atom_list();
    region.pool()->~_chCellPool();
}

TEST(AtomList, BrokenPreconditionsAreReported)
{
    AssertionRecorder asserts;
    Region region;
    new (region.pool()) _chCellPool(kCells);
    type_atom_list* list = new (region.list()) type_atom_list;
    // No pool has been set yet, so push_back fails and returns null.
    EXPECT_EQ(nullptr, list->push_back(4));
    EXPECT_EQ("it.m_pThisNode != NULL && get_pPool() != NULL", asserts.take());
    // Setting null fails, the first real pool is accepted, and setting it again fails; the two
    // failures give two records.
    list->set_pPool(nullptr);
    list->set_pPool(region.pool());
    list->set_pPool(region.pool());
    EXPECT_EQ("get_pPool() == NULL && pPool != NULL | get_pPool() == NULL && pPool != NULL", asserts.take());
    // Erasing end on an empty list breaks the condition and changes nothing.
    list->erase(list->end());
    EXPECT_EQ("!empty() && it.m_pThisNode != &m_vRootChain", asserts.take());

    // A list whose count disagrees with its ring is caught by the destructor's check.
    ASSERT_NE(nullptr, list->push_back(4));
    list->m_nCount = 2;
    list->~type_atom_list();
    EXPECT_EQ("type_atom_list::size() == 0", asserts.take());
}

TEST(InplacePool, NodesInCallerMemory)
{
    const int nodes = 4, size = 32;
    // GetMemorySize covers the pool's header and the node area for the given node size and count.
    std::vector<unsigned char> memory(_chInplaceAlloc::GetMemorySize(size, nodes));
    _chInplaceAlloc* pool = new (memory.data()) _chInplaceAlloc(size, nodes);
    unsigned char* area = pool->GetNodeArea();
    // The node area starts 8 bytes in, past the pool's header.
    EXPECT_EQ(memory.data() + 8, area);

    // Chained in address order; the last node's next is none.
    for (int i = 0; i < nodes; ++i) {
        type_atom_chain* node = reinterpret_cast<type_atom_chain*>(area + i * size);
        EXPECT_EQ(i + 1 < nodes ? reinterpret_cast<type_atom_chain*>(area + (i + 1) * size) : nullptr, node->get_pNext());
    }

    void* a = pool->Alloc();
    void* b = pool->Alloc();
    EXPECT_EQ(area, a);
    EXPECT_EQ(area + size, b);
    EXPECT_EQ(2, pool->m_nBorrowedCount);
    pool->Free(a);
    EXPECT_EQ(a, pool->Alloc()) << "the last node freed is handed out first";

    // Copied elsewhere, the pool hands out the copy's own nodes and ends with none.
    std::vector<unsigned char> moved(memory);
    std::memset(memory.data(), 0xCC, memory.size());
    _chInplaceAlloc* copy = reinterpret_cast<_chInplaceAlloc*>(moved.data());
    EXPECT_EQ(copy->GetNodeArea() + 2 * size, copy->Alloc());
    EXPECT_EQ(copy->GetNodeArea() + 3 * size, copy->Alloc());
    EXPECT_EQ(nullptr, copy->Alloc());
    EXPECT_EQ(4, copy->m_nBorrowedCount);
    // Every node is given back so the destructor finds none borrowed.
    for (int i = 0; i < nodes; ++i) copy->Free(copy->GetNodeArea() + i * size);
    copy->~_chInplaceAlloc();

    AssertionRecorder asserts;
    // The borrowed count is zero now, so this Free is reported.
    copy->Free(copy->GetNodeArea());
    EXPECT_EQ("m_nBorrowedCount > 0", asserts.take());
    // A node size of 4 is too small for a chain link, and a count of 0 is not positive.
    new (memory.data()) _chInplaceAlloc(4, 0);
    EXPECT_EQ("sizeNode >= (int)sizeof(type_chain) && nPoolCount > 0", asserts.take());
    _chInplaceAlloc* leaking = new (memory.data()) _chInplaceAlloc(size, nodes);
    // One node stays borrowed, so the destructor reports it.
    leaking->Alloc();
    leaking->~_chInplaceAlloc();
    EXPECT_EQ("m_nBorrowedCount == 0", asserts.take());
}
