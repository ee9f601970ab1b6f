#include "xml/TXMLParser.h"

#include "core/Cp1252.h"
#include "core/Erro.h"

#include <algorithm>
#include <array>

namespace {

constexpr unsigned char kNameStart = 1;
constexpr unsigned char kNameChar = 2;
constexpr unsigned char kWhite = 4;

constexpr std::array<unsigned char, 256> makeClasses() {
    std::array<unsigned char, 256> classes{};
    for (int c = 'A'; c <= 'Z'; ++c)
        classes[c] = kNameStart | kNameChar;
    for (int c = 'a'; c <= 'z'; ++c)
        classes[c] = kNameStart | kNameChar;
    for (int c = '0'; c <= '9'; ++c)
        classes[c] = kNameChar;
    classes[':'] = kNameStart | kNameChar;
    classes['_'] = kNameStart | kNameChar;
    classes['-'] = kNameChar;
    classes['.'] = kNameChar;
    classes[183] = kNameChar; // middle dot
    classes['\t'] = kWhite;
    classes['\n'] = kWhite;
    classes['\r'] = kWhite;
    classes[' '] = kWhite;
    return classes;
}
constexpr std::array<unsigned char, 256> kClasses = makeClasses();

bool is(char c, unsigned char charClass) {
    return kClasses[static_cast<unsigned char>(c)] & charClass;
}

bool isWhiteOnly(std::string_view text) {
    for (char c : text)
        if (!is(c, kWhite))
            return false;
    return true;
}

std::string_view trimWhite(std::string_view text) {
    while (!text.empty() && is(text.front(), kWhite))
        text.remove_prefix(1);
    while (!text.empty() && is(text.back(), kWhite))
        text.remove_suffix(1);
    return text;
}

[[noreturn]] void fail(std::string_view message) {
    throw Erro(Cp1252::toUnicode(QByteArrayView(message.data(), static_cast<qsizetype>(message.size()))));
}

} // namespace

TXMLParser::TXMLParser(std::shared_ptr<const std::string> text)
    : data_(std::move(text)), text_(data_->c_str()), size_(data_->size()),
      store_(std::make_unique<TXMLNodeStore>(data_)) {}

void TXMLParser::advance() {
    if (atEnd())
        fail("Unexpected end of data");
    ++at_;
}

// Gives up early, counting as matched, when the text ends after a matching character.
bool TXMLParser::matchLiteral(std::string_view literal) {
    const std::size_t saved = at_;
    for (char c : literal) {
        if (current() != c) {
            at_ = saved;
            return false;
        }
        nextChar();
        if (atEnd())
            return true;
    }
    return true;
}

void TXMLParser::skipWhiteSpace() {
    while (is(current(), kWhite)) {
        nextChar();
        if (atEnd())
            break;
    }
}

std::string_view TXMLParser::readName() {
    if (!is(current(), kNameStart))
        return {};
    const std::size_t begin = at_;
    do
        advance();
    while (is(current(), kNameChar));
    return {text_ + begin, at_ - begin};
}

TXMLNode* TXMLParser::newNode(TXMLNode* parent, NodeKind kind, std::string_view name) {
    TXMLNode* node = store_->NewNode(parent, kind);
    node->name_ = name;
    return node;
}

TXMLDocument TXMLParser::Parse() {
    if (size_ == 0)
        fail("Unexpected end of data");
    at_ = 0;
    TXMLNode* document = newNode(nullptr, nkDocument, {});
    readDeclaration(document);
    readMisc(document);
    if (matchLiteral("<!DOCTYPE"))
        fail("DocTypeDecl parsing not yet implemented");
    readMisc(document);
    bool hasContent = false;
    TXMLNode* root = current() == '<' ? readStartTag(document, hasContent) : nullptr;
    if (!root)
        fail("Missing element");
    if (hasContent) {
        open_.push_back({root, 0});
        readContent();
    }
    readMisc(document);
    store_.release(); // from here on the document frees the store (TXMLNode::DocumentDeleter)
    return TXMLDocument(document);
}

void TXMLParser::readDeclaration(TXMLNode* document) {
    skipWhiteSpace();
    if (!matchLiteral("<?xml"))
        return;
    TXMLNode* declaration = newNode(document, nkXmlDeclaration, {});
    do
        skipWhiteSpace();
    while (readAttribute(declaration));
    skipWhiteSpace();
    if (!matchLiteral("?>"))
        fail("XML declaration not terminated with \"?>\"");
    document->appendChild(declaration);
}

void TXMLParser::readMisc(TXMLNode* parent) {
    for (;;) {
        if (is(current(), kWhite))
            skipWhiteSpace();
        else if (matchLiteral("<!--"))
            readComment();
        else if (matchLiteral("<?"))
            readProcessingInstruction(parent);
        else
            return;
    }
}

// A comment runs to the first "-->" or, left open, to the end of the text; after its final ">" the
// reader steps on unless that ">" ends the text.
void TXMLParser::readComment() {
    const std::size_t begin = at_;
    const std::size_t close = data_->find("-->", begin);
    if (close == std::string::npos) {
        at_ = std::max(begin, size_ - 1);
        return;
    }
    if (close > begin && text_[close - 1] == '-')
        fail("Comments cannot end in \"--->\"");
    at_ = close + 2;
    if (!atEnd())
        ++at_;
}

void TXMLParser::readProcessingInstruction(TXMLNode* parent) {
    const std::string_view name = readName();
    if (name.empty())
        fail("Processing instruction does not contain valid name");
    if (name == "xml")
        fail("Processing instruction cannot have the reserved name \"xml\"");
    skipWhiteSpace();
    const std::size_t begin = at_;
    const std::size_t close = data_->find("?>", begin);
    if (close == std::string::npos)
        fail("Unterminated processing instruction");
    at_ = close + 1;
    if (!atEnd())
        ++at_;
    TXMLNode* instruction = newNode(parent, nkProcessingInstruction, name);
    instruction->value_ = store_->ValueFor({text_ + begin, close - begin}, true);
    parent->appendChild(instruction);
}

bool TXMLParser::readAttribute(TXMLNode* owner) {
    const std::string_view name = readName();
    if (name.empty())
        return false;
    skipWhiteSpace();
    const char taken = current();
    advance();
    skipWhiteSpace();
    if (taken != '=')
        fail("Equals sign missing in attribute");
    const char quote = current();
    if (quote != '"' && quote != '\'')
        fail("Attribute \"" + std::string(name) + "\" missing value");
    advance();
    const std::size_t begin = at_;
    std::size_t end = begin;
    while (end < size_ && text_[end] != quote && text_[end] != '<')
        ++end;
    if (end == size_) {
        at_ = size_ - 1;
        advance(); // the text ends inside the value
    }
    if (text_[end] == '<')
        fail("Invalid character \"<\" in attribute value");
    at_ = end;
    advance();
    TXMLNode* attribute = newNode(owner, nkAttribute, name);
    attribute->value_ = store_->ValueFor({text_ + begin, end - begin}, true);
    owner->appendChild(attribute);
    return true;
}

// Reads a start tag at "<" and adds the element to `parent`; nullptr, with nothing consumed, when
// no name follows the "<" (an end tag, "<!", "<?").
TXMLNode* TXMLParser::readStartTag(TXMLNode* parent, bool& hasContent) {
    const std::size_t saved = at_;
    advance();
    const std::string_view name = readName();
    if (name.empty()) {
        at_ = saved;
        return nullptr;
    }
    TXMLNode* element = newNode(parent, nkElement, name);
    parent->appendChild(element);
    do
        skipWhiteSpace();
    while (readAttribute(element));
    hasContent = current() != '/';
    if (!hasContent)
        advance();
    if (current() != '>')
        failWithPath("Tag not terminated properly (", element, ")");
    advance();
    return element;
}

// The content of the open elements, innermost first: CDATA sections, processing instructions,
// comments, child elements and text, until none of them follows; then the end tag.
void TXMLParser::readContent() {
    while (!open_.empty()) {
        TXMLNode* element = open_.back().node;
        if (current() == '<') {
            // Away from the end of the text, the character after "<" tells which markup follows.
            const bool nearEnd = at_ + 2 >= size_;
            const char next = text_[at_ + 1];
            if (nearEnd || next == '!' || next == '?') {
                if (matchLiteral("<![CDATA[")) {
                    readCData();
                    continue;
                }
                if (matchLiteral("<?")) {
                    readProcessingInstruction(element);
                    continue;
                }
                if (matchLiteral("<!--")) {
                    readComment();
                    continue;
                }
            }
            if (nearEnd || next != '/') {
                bool hasContent = false;
                if (TXMLNode* child = readStartTag(element, hasContent)) {
                    if (hasContent)
                        open_.push_back({child, segments_.size()});
                    continue;
                }
            }
        } else if (readCharacterData()) {
            continue;
        }
        closeElement();
    }
}

bool TXMLParser::readCharacterData() {
    const std::size_t begin = at_;
    std::size_t end = begin;
    while (end < size_ && text_[end] != '<' && text_[end] != '&' && text_[end] != '\0')
        ++end;
    if (end == begin)
        return false;
    const std::string_view text(text_ + begin, end - begin);
    if (text.find("]]>") != std::string_view::npos)
        fail("Character data cannot contain \"]]>\"");
    at_ = end;
    segments_.push_back({begin, end});
    return true;
}

void TXMLParser::readCData() {
    const std::size_t begin = at_;
    const std::size_t close = data_->find("]]>", begin);
    if (close == std::string::npos || close + 3 >= size_)
        fail("Unexpected end of data");
    at_ = close + 3;
    segments_.push_back({begin, close});
}

void TXMLParser::closeElement() {
    const OpenElement element = open_.back();
    open_.pop_back();
    TXMLNode* node = element.node;
    node->value_ = textOf(element.firstSegment, segments_.size(), true);
    segments_.resize(element.firstSegment);
    if (!matchLiteral("</"))
        failWithPath("No ending tag for " + std::string(node->name_) + ": ", node, {});
    const std::string_view name = readName();
    if (name.empty())
        failWithPath("No ending tag for " + std::string(node->name_) + ": ", node, {});
    if (name != node->name_)
        fail("End tag name \"" + std::string(name) + "\" does not match start tag name \"" +
             std::string(node->name_) + "\"");
    skipWhiteSpace();
    if (current() != '>')
        fail("End tag missing \">\"");
    nextChar();
}

// The value of an element from its runs of text: joined, trimmed when the element is complete.
// Runs of white space only at either end are dropped before joining, as trimming would drop them.
std::string_view TXMLParser::textOf(std::size_t firstSegment, std::size_t endSegment, bool trimmed) {
    std::size_t first = firstSegment;
    std::size_t last = endSegment;
    auto segmentText = [this](std::size_t i) {
        return std::string_view(text_ + segments_[i].begin, segments_[i].end - segments_[i].begin);
    };
    if (trimmed) {
        while (first < last && isWhiteOnly(segmentText(first)))
            ++first;
        while (last > first && isWhiteOnly(segmentText(last - 1)))
            --last;
    }
    if (first == last)
        return {};
    if (last - first == 1) {
        const std::string_view text = segmentText(first);
        return store_->ValueFor(trimmed ? trimWhite(text) : text, true);
    }
    joined_.clear();
    for (std::size_t i = first; i < last; ++i)
        joined_ += segmentText(i);
    return store_->ValueFor(trimmed ? trimWhite(joined_) : std::string_view(joined_), false);
}

// The path names the open elements with the text they had gathered so far.
void TXMLParser::failWithPath(std::string message, const TXMLNode* node, std::string_view suffix) {
    for (std::size_t i = 0; i < open_.size(); ++i) {
        const std::size_t end = i + 1 < open_.size() ? open_[i + 1].firstSegment : segments_.size();
        open_[i].node->value_ = textOf(open_[i].firstSegment, end, false);
    }
    message += node->NodePath();
    message += suffix;
    fail(message);
}
