#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class TXMLNodeStore;

enum NodeKind : std::uint8_t {
    nkDocument = 0,
    nkElement = 1,
    nkAttribute = 2,
    nkProcessingInstruction = 3,
    nkXmlDeclaration = 4,
};

// One node of a parsed XML text. Names and values are Windows-1252 bytes.
//
// Every node lives in the memory of its document: the document owns the whole tree, so
// destroying the document node frees every node at once, without walking the tree. A node taken
// out with RemoveChild or DetachAndFree is no longer reachable from the tree, but its memory is
// given back only with the document's.
//
// Values are held as reading them gives them: the "#menor#", "#maior#" and "#ecom#" marks the
// files are read through are already turned into "<", ">" and "&".
class TXMLNode {
public:
    // Frees a document node returned by a reader, with every node of its tree.
    struct DocumentDeleter {
        void operator()(TXMLNode* document) const;
    };

    TXMLNode(const TXMLNode&) = delete;
    TXMLNode& operator=(const TXMLNode&) = delete;

    // A new node with an empty name and value in `parent`'s document; Parent() is `parent`, but
    // the node is not among its children until AddChild.
    static TXMLNode* Create(TXMLNode& parent, NodeKind kind);
    // Takes `node` out of its parent's children and drops it with its subtree; returns the former
    // parent. A node without parent (a document) is left to its owner and nullptr is returned.
    static TXMLNode* DetachAndFree(TXMLNode* node);

    std::string_view Name() const { return name_; }
    std::string_view Value() const { return value_; }
    NodeKind Kind() const { return kind_; }
    TXMLNode* Parent() const { return parent_; }
    void SetName(std::string_view name);
    // Stores `value` in marked form, as the reader does: reading it back turns any "#menor#",
    // "#maior#" and "#ecom#" it contains into "<", ">" and "&".
    void SetValue(std::string_view value);

    // Appends `node` (of the same document; taken out of its former parent first) to the children.
    void AddChild(TXMLNode* node);
    // Takes `node` out of the children without freeing it; nothing happens if it is not a child.
    void RemoveChild(TXMLNode* node);
    std::size_t ChildCount() const { return childCount_; }
    // The child at a zero-based index, or nullptr past the end. Stepping through the children in
    // order costs one step per call (the node remembers the child found last, so a tree is used
    // from one thread at a time).
    TXMLNode* ChildAt(std::size_t index) const;
    // The `occurrence`-th child (zero-based) named `name`, "gen:" + name, "aux:" + name or
    // "bal:" + name, attributes and elements alike; nullptr when there is none.
    TXMLNode* FindChild(std::string_view name, std::size_t occurrence = 0) const;
    bool HasChild(std::string_view name) const { return FindChild(name) != nullptr; }
    // Value of the first child FindChild finds, or the empty text.
    std::string_view ChildText(std::string_view name) const;
    // "Name=Value" of the document and each node down to this one, joined by ".".
    std::string NodePath() const;

private:
    friend class TXMLNodeStore;
    friend class TXMLParser;

    TXMLNode(TXMLNodeStore* store, TXMLNode* parent, NodeKind kind)
        : store_(store), parent_(parent), kind_(kind) {}

    // Appends without the checks AddChild makes for callers; the parser's way of building.
    void appendChild(TXMLNode* node);
    bool isLinked() const { return prev_ != nullptr; }

    std::string_view name_;
    std::string_view value_;
    TXMLNodeStore* store_;
    TXMLNode* parent_;
    TXMLNode* firstChild_ = nullptr;
    TXMLNode* next_ = nullptr;
    // The previous sibling; the first child's is the last child, so appending is one step.
    TXMLNode* prev_ = nullptr;
    mutable TXMLNode* cachedChild_ = nullptr;
    mutable std::uint32_t cachedIndex_ = 0;
    std::uint32_t childCount_ = 0;
    NodeKind kind_;
};

// Owner of a parsed tree: the document node.
using TXMLDocument = std::unique_ptr<TXMLNode, TXMLNode::DocumentDeleter>;
