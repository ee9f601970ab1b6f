#include "xml/TXMLParser.h"

#include "core/Cp1252.h"
#include "core/Erro.h"

#include <algorithm>
#include <array>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr unsigned char kNameStart = 1;
constexpr unsigned char kNameChar = 2;
constexpr unsigned char kWhite = 4;
// Classes of character data: what ends a run of text, and what a run holds.
constexpr unsigned char kTextEnd = 8;
constexpr unsigned char kNotWhite = 16;
constexpr unsigned char kMarking = 32; // reading it back may change it (see MarkedValue.h)
constexpr unsigned char kBracket = 64; // may begin "]]>"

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
    for (int c = 0; c < 256; ++c)
        if (!(classes[c] & kWhite))
            classes[c] |= kNotWhite;
    for (unsigned char c : {'<', '&', '\0'})
        classes[c] |= kTextEnd;
    for (unsigned char c : {'<', '>', '&', '#'})
        classes[c] |= kMarking;
    classes[']'] |= kBracket;
    return classes;
}
constexpr std::array<unsigned char, 256> kClasses = makeClasses();

bool is(char c, unsigned char charClass) {
    return kClasses[static_cast<unsigned char>(c)] & charClass;
}

// The classes of every character of `text`, together.
unsigned char classesOf(std::string_view text) {
    unsigned char classes = 0;
    for (char c : text)
        classes |= kClasses[static_cast<unsigned char>(c)];
    return classes;
}

// The end of the run of character data from `at`: the first "<", "&" or NUL, the one past the end
// of the text at the latest. The classes of the run's characters are added to `classes`. Sixteen
// characters at a time where the text allows: this is where a large file spends its time.
std::size_t scanCharacterData(const char* text, std::size_t at, std::size_t size, unsigned char& classes) {
#if defined(__SSE2__)
    const auto bytesEqual = [](__m128i chunk, char c) { return _mm_cmpeq_epi8(chunk, _mm_set1_epi8(c)); };
    const auto maskOf = [](__m128i matches) { return static_cast<unsigned>(_mm_movemask_epi8(matches)); };
    for (; at + 16 <= size; at += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at));
        const unsigned ends = maskOf(
            _mm_or_si128(_mm_or_si128(bytesEqual(chunk, '<'), bytesEqual(chunk, '&')), bytesEqual(chunk, 0)));
        const unsigned run = ends ? (1u << __builtin_ctz(ends)) - 1 : 0xFFFFu;
        const unsigned white =
            maskOf(_mm_or_si128(_mm_or_si128(bytesEqual(chunk, ' '), bytesEqual(chunk, '\n')),
                                _mm_or_si128(bytesEqual(chunk, '\r'), bytesEqual(chunk, '\t'))));
        const unsigned marking = maskOf(_mm_or_si128(bytesEqual(chunk, '>'), bytesEqual(chunk, '#')));
        const unsigned brackets = maskOf(bytesEqual(chunk, ']'));
        if (run & ~white)
            classes |= kNotWhite;
        if (run & marking)
            classes |= kMarking;
        if (run & brackets)
            classes |= kBracket;
        if (ends)
            return at + static_cast<std::size_t>(__builtin_ctz(ends));
    }
#else
    (void)size;
#endif
    // The text is NUL-terminated, so the run ends at its end at the latest.
    for (unsigned char c = kClasses[static_cast<unsigned char>(text[at])]; !(c & kTextEnd);
         c = kClasses[static_cast<unsigned char>(text[++at])])
        classes |= c;
    return at;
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

void TXMLParser::failEndOfData() {
    fail("Unexpected end of data");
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

// Steps past each character of the name, so a name that runs to the end of the text fails as the
// step past its last character would.
std::string_view TXMLParser::readName() {
    if (!is(current(), kNameStart))
        return {};
    const std::size_t begin = at_;
    std::size_t end = begin + 1;
    while (is(text_[end], kNameChar))
        ++end;
    if (end >= size_)
        failEndOfData();
    at_ = end;
    return {text_ + begin, end - begin};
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
    unsigned char classes = 0;
    const std::size_t end = scanCharacterData(text_, begin, size_, classes);
    if (end == begin)
        return false;
    if ((classes & kBracket) &&
        std::string_view(text_ + begin, end - begin).find("]]>") != std::string_view::npos)
        fail("Character data cannot contain \"]]>\"");
    at_ = end;
    segments_.push_back({begin, end, classes});
    return true;
}

void TXMLParser::readCData() {
    const std::size_t begin = at_;
    const std::size_t close = data_->find("]]>", begin);
    if (close == std::string::npos || close + 3 >= size_)
        fail("Unexpected end of data");
    at_ = close + 3;
    segments_.push_back({begin, close, classesOf({text_ + begin, close - begin})});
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
        while (first < last && !(segments_[first].classes & kNotWhite))
            ++first;
        while (last > first && !(segments_[last - 1].classes & kNotWhite))
            --last;
    }
    if (first == last)
        return {};
    if (last - first == 1) {
        const std::string_view text = segmentText(first);
        return valueOf(trimmed ? trimWhite(text) : text, true, segments_[first].classes);
    }
    joined_.clear();
    unsigned char classes = 0;
    for (std::size_t i = first; i < last; ++i) {
        joined_ += segmentText(i);
        classes |= segments_[i].classes;
    }
    return valueOf(trimmed ? trimWhite(joined_) : std::string_view(joined_), false, classes);
}

// A value of text whose characters are of `classes`: without a character that reading changes, the
// text itself, copied into the store unless it is `kept` there already.
std::string_view TXMLParser::valueOf(std::string_view text, bool kept, unsigned char classes) {
    if (classes & kMarking)
        return store_->ValueFor(text, kept);
    return kept ? text : store_->Keep(text);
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
