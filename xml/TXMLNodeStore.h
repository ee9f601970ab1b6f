#pragma once

#include "xml/TXMLNode.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The memory of one document: its nodes, allocated in blocks, and the names and values that are
// not plain slices of the parsed text. A large process file has millions of nodes; allocating them
// one by one and freeing them one by one would cost more than parsing them.
class TXMLNodeStore {
public:
    // `text` is the parsed text; nodes may keep views into it, so the store keeps it alive.
    explicit TXMLNodeStore(std::shared_ptr<const std::string> text);
    TXMLNodeStore(const TXMLNodeStore&) = delete;
    TXMLNodeStore& operator=(const TXMLNodeStore&) = delete;

    TXMLNode* NewNode(TXMLNode* parent, NodeKind kind);
    // A copy of `text` that lives as long as the store.
    std::string_view Keep(std::string_view text);
    // What reading a value set to `raw` gives (see MarkedValue.h). `rawIsKept` tells that `raw`
    // already lives as long as the store, so an unchanged value needs no copy.
    std::string_view ValueFor(std::string_view raw, bool rawIsKept);

private:
    std::shared_ptr<const std::string> text_;
    std::vector<std::unique_ptr<std::byte[]>> nodeBlocks_;
    std::byte* nodeFree_ = nullptr;
    std::size_t nodesLeft_ = 0;
    std::size_t nextBlockNodes_ = 64;
    std::vector<std::unique_ptr<char[]>> textBlocks_;
    char* textFree_ = nullptr;
    std::size_t textLeft_ = 0;
};
