#pragma once

#include "xml/TXMLNode.h"
#include "xml/TXMLNodeStore.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// One parse of one text, for TXMLReader.
//
// The reader's rules are stated character by character: a current character, a step that fails at
// the end of the text ("Advance") and one that does not ("NextChar"), and a literal match that
// gives up early at the end of the text. The parser keeps exactly those steps, so every input gets
// the same tree or the same message, but scans runs of text and markup in bulk where the steps
// allow it. Open elements are kept on an explicit stack, so nesting depth is bounded by memory,
// not by the call stack.
class TXMLParser {
public:
    explicit TXMLParser(std::shared_ptr<const std::string> text);
    TXMLDocument Parse();

private:
    // A run of text of an open element, as offsets into the text, with the character classes it
    // holds (see TXMLParser.cpp), so that joining and trimming need not look at it again.
    struct Segment {
        std::size_t begin;
        std::size_t end;
        unsigned char classes;
    };
    struct OpenElement {
        TXMLNode* node;
        std::size_t firstSegment;
    };

    char current() const { return text_[at_]; }
    bool atEnd() const { return at_ + 1 >= size_; }
    void nextChar() {
        if (at_ < size_)
            ++at_;
    }
    void advance() {
        if (atEnd())
            failEndOfData();
        ++at_;
    }
    [[noreturn]] static void failEndOfData();
    bool matchLiteral(std::string_view literal);
    void skipWhiteSpace();
    std::string_view readName();

    void readDeclaration(TXMLNode* document);
    void readMisc(TXMLNode* parent);
    void readComment();
    void readProcessingInstruction(TXMLNode* parent);
    bool readAttribute(TXMLNode* owner);
    TXMLNode* readStartTag(TXMLNode* parent, bool& hasContent);
    void readContent();
    bool readCharacterData();
    void readCData();
    void closeElement();

    TXMLNode* newNode(TXMLNode* parent, NodeKind kind, std::string_view name);
    std::string_view textOf(std::size_t firstSegment, std::size_t endSegment, bool trimmed);
    std::string_view valueOf(std::string_view text, bool kept, unsigned char classes);
    [[noreturn]] void failWithPath(std::string message, const TXMLNode* node, std::string_view suffix);

    std::shared_ptr<const std::string> data_;
    const char* text_; // NUL-terminated, so current() past the end is NUL
    std::size_t size_;
    std::size_t at_ = 0;
    std::unique_ptr<TXMLNodeStore> store_;
    std::vector<OpenElement> open_;
    std::vector<Segment> segments_;
    std::string joined_;
};
