/*
 * Implements tree operations on nodes kept in a TXMLNodeStore, which also does all the freeing.
 * Children form a list: next_ links end at nullptr, and the first child's prev_ points at the last
 * child. AddChild checks the store and the ancestry before linking, while the parser links with
 * appendChild directly. ChildAt keeps a cursor, which RemoveChild clears.
 */
#include "xml/TXMLNode.h"

#include "xml/TXMLNodeStore.h"

#include <array>
#include <stdexcept>
#include <vector>

void TXMLNode::DocumentDeleter::operator()(TXMLNode* document) const {
    delete document->store_;
}

TXMLNode* TXMLNode::Create(TXMLNode& parent, NodeKind kind) {
    return parent.store_->NewNode(&parent, kind);
}

TXMLNode* TXMLNode::DetachAndFree(TXMLNode* node) {
    // RemoveChild clears only the sibling links, so the node keeps its former parent_. A later
    // RemoveChild then does nothing, because isLinked is false.
    TXMLNode* parent = node->parent_;
    if (parent)
        parent->RemoveChild(node);
    return parent;
}

void TXMLNode::SetName(std::string_view name) {
    name_ = store_->Keep(name);
}

void TXMLNode::SetValue(std::string_view value) {
    value_ = store_->ValueFor(value, false);
}

void TXMLNode::AddChild(TXMLNode* node) {
    if (node->store_ != store_)
        throw std::invalid_argument("AddChild: the node belongs to another document");
    // Reaching `node` while climbing from this node means it is this node or one of its ancestors,
    // so linking it would make a cycle.
    for (const TXMLNode* ancestor = this; ancestor; ancestor = ancestor->parent_)
        if (ancestor == node)
            throw std::invalid_argument("AddChild: a node cannot be a child of itself or of its subtree");
    // A node from Create has parent_ set but prev_ null, so it counts as unlinked and is only
    // attached here.
    if (node->isLinked())
        node->parent_->RemoveChild(node);
    node->parent_ = this;
    appendChild(node);
}

void TXMLNode::appendChild(TXMLNode* node) {
    if (firstChild_) {
        TXMLNode* last = firstChild_->prev_;
        last->next_ = node;
        node->prev_ = last;
        firstChild_->prev_ = node;
    } else {
        firstChild_ = node;
        node->prev_ = node;
    }
    ++childCount_;
}

void TXMLNode::RemoveChild(TXMLNode* node) {
    if (node->parent_ != this || !node->isLinked())
        return;
    if (node == firstChild_)
        firstChild_ = node->next_;
    else
        node->prev_->next_ = node->next_;
    // Without a next sibling, the removed node was the last child, so the first child's prev_ must
    // now point at the new last child.
    if (node->next_)
        node->next_->prev_ = node->prev_;
    else if (firstChild_)
        firstChild_->prev_ = node->prev_;
    node->next_ = nullptr;
    node->prev_ = nullptr;
    --childCount_;
    // Children after the removed one shift down by one index, so the cursor could name the wrong
    // child.
    cachedChild_ = nullptr;
}

TXMLNode* TXMLNode::ChildAt(std::size_t index) const {
    if (index >= childCount_)
        return nullptr;
    // Walk from the nearest of the first child, the last child and the child found last time.
    TXMLNode* node = firstChild_;
    std::size_t at = 0;
    // With 10 children and index 8, 10 - 1 - 8 = 1 is below 8, so the walk starts at the last
    // child and takes one step back.
    if (childCount_ - 1 - index < index) {
        node = firstChild_->prev_;
        at = childCount_ - 1;
    }
    if (cachedChild_) {
        const std::size_t fromCache = index > cachedIndex_ ? index - cachedIndex_ : cachedIndex_ - index;
        const std::size_t fromEnd = index > at ? index - at : at - index;
        if (fromCache < fromEnd) {
            node = cachedChild_;
            at = cachedIndex_;
        }
    }
    for (; at < index; ++at)
        node = node->next_;
    for (; at > index; --at)
        node = node->prev_;
    cachedChild_ = node;
    cachedIndex_ = static_cast<std::uint32_t>(index);
    return node;
}

TXMLNode* TXMLNode::FindChild(std::string_view name, std::size_t occurrence) const {
    static constexpr std::array<std::string_view, 3> kPrefixes = {"gen:", "aux:", "bal:"};
    for (TXMLNode* child = firstChild_; child; child = child->next_) {
        const std::string_view childName = child->name_;
        bool matches = childName == name;
        // A prefixed name is exactly four characters longer: "gen:Nome" matches "Nome", but
        // "xyz:Nome" does not.
        if (!matches && childName.size() == name.size() + 4 && childName.ends_with(name))
            for (std::string_view prefix : kPrefixes)
                matches = matches || childName.starts_with(prefix);
        if (matches && occurrence-- == 0)
            return child;
    }
    return nullptr;
}

std::string_view TXMLNode::ChildText(std::string_view name) const {
    const TXMLNode* child = FindChild(name);
    return child ? child->value_ : std::string_view();
}

std::string TXMLNode::NodePath() const {
    std::vector<const TXMLNode*> chain;
    std::size_t size = 0;
    for (const TXMLNode* node = this; node; node = node->parent_) {
        chain.push_back(node);
        size += node->name_.size() + node->value_.size() + 2;
    }
    std::string path;
    path.reserve(size);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (it != chain.rbegin())
            path += '.';
        path += (*it)->name_;
        path += '=';
        path += (*it)->value_;
    }
    return path;
}
