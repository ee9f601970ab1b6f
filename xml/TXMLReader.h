#pragma once

#include "xml/TXMLNode.h"

#include <memory>
#include <string>

// The XML reader of the interchange files: turns a whole text into a tree of TXMLNode.
//
// It works on bytes (Windows-1252, one byte per character): the encoding an XML declaration names
// is not interpreted, entity and character references are left as they are, comments are dropped.
// A malformed text raises Erro with one of the reader's English messages.
//
// A source hands the reader its whole text at once: reading from one contiguous block is what lets
// a large file be parsed in a fraction of a second, and the tree keeps views into that block.
class TXMLReader {
public:
    virtual ~TXMLReader() = default;
    // Parses the whole source from its first character and returns the document node.
    virtual TXMLDocument Parse();

protected:
    virtual std::shared_ptr<const std::string> Data() const = 0;
};
