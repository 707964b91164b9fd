// Node pools: fixed-size nodes handed out without a heap call per node.
//
// _chAlloc grows by blocks from the heap (process memory, absolute links). _chInplaceAlloc lives
// in memory that its owner provides, such as a shared mapping, and never grows (self-relative
// links). Free nodes are chained through their links; the last one freed is handed out first.
#pragma once

#include "_chChain.h"

class _chAlloc
{
public:
    _chAlloc();
    ~_chAlloc();
    _chAlloc(const _chAlloc&) = delete;
    _chAlloc& operator=(const _chAlloc&) = delete;

    // A node of nNodeSize bytes; a new block holds nRowCount of them. NULL when memory ran out.
    void* Alloc(int nNodeSize, int nRowCount);
    void Free(void* pNode);

    int m_nBorrowedCount;         // nodes handed out
    type_chain* m_pFirstFreeNode; // head of the free nodes
    void* m_pBlockChain;          // the newest block; each block's first word is the one before

private:
    BOOL add_block(int nNodeSize, int nRowCount);
};

static_assert(sizeof(_chAlloc) == 12, "borrowed count, free nodes, block chain");

class _chInplaceAlloc
{
public:
    // Constructed (placement new) at the start of memory that holds this header followed by
    // nPoolCount nodes of sizeNode bytes: GetMemorySize tells how much.
    _chInplaceAlloc(int sizeNode, int nPoolCount);
    ~_chInplaceAlloc();
    _chInplaceAlloc(const _chInplaceAlloc&) = delete;
    _chInplaceAlloc& operator=(const _chInplaceAlloc&) = delete;

    static int GetMemorySize(int sizeNode, int nPoolCount);

    // A free node, or NULL when every node is handed out.
    void* Alloc();
    void Free(void* pNode);

    BYTE* GetNodeArea() { return reinterpret_cast<BYTE*>(this + 1); }

    int m_nBorrowedCount;
    type_rel_link m_vFirstFreeNode;
};

static_assert(sizeof(_chInplaceAlloc) == 8, "borrowed count, then the first free node; the nodes follow");
