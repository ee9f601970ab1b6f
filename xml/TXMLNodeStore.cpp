#include "xml/TXMLNodeStore.h"

#include "xml/HugePages.h"
#include "xml/MarkedValue.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <type_traits>

// Nodes are never destroyed one by one: their memory goes with the store's blocks.
static_assert(std::is_trivially_destructible_v<TXMLNode>);

namespace {
// Blocks of about 12 MB at most: most of each can then be backed by huge pages.
constexpr std::size_t kMaxBlockNodes = 131072;
constexpr std::size_t kTextBlockSize = 64 * 1024;
} // namespace

TXMLNodeStore::TXMLNodeStore(std::shared_ptr<const std::string> text) : text_(std::move(text)) {}

TXMLNode* TXMLNodeStore::NewNode(TXMLNode* parent, NodeKind kind) {
    if (nodesLeft_ == 0) {
        // Blocks grow so that a small file costs little and a large one few allocations.
        const std::size_t bytes = nextBlockNodes_ * sizeof(TXMLNode);
        nodeBlocks_.emplace_back(new std::byte[bytes]);
        nodeFree_ = nodeBlocks_.back().get();
        AdviseHugePages(nodeFree_, bytes);
        nodesLeft_ = nextBlockNodes_;
        nextBlockNodes_ = std::min(nextBlockNodes_ * 2, kMaxBlockNodes);
    }
    std::byte* slot = nodeFree_;
    nodeFree_ += sizeof(TXMLNode);
    --nodesLeft_;
    return new (slot) TXMLNode(this, parent, kind);
}

std::string_view TXMLNodeStore::Keep(std::string_view text) {
    if (text.empty())
        return {};
    if (text.size() > textLeft_) {
        const std::size_t size = std::max(text.size(), kTextBlockSize);
        textBlocks_.emplace_back(new char[size]);
        textFree_ = textBlocks_.back().get();
        textLeft_ = size;
    }
    char* kept = textFree_;
    std::memcpy(kept, text.data(), text.size());
    textFree_ += text.size();
    textLeft_ -= text.size();
    return {kept, text.size()};
}

std::string_view TXMLNodeStore::ValueFor(std::string_view raw, bool rawIsKept) {
    if (!ValueNeedsMarking(raw))
        return rawIsKept ? raw : Keep(raw);
    return Keep(MarkedRoundTrip(raw));
}
