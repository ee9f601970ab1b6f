/*
 * Reader holds the text in data_ with every `&` already replaced by its mark, a 1-based cursor
 * pos_ and the current character cur_. Each rule method looks at cur_, consumes what it recognises
 * and either adds Node objects or throws ReaderError. parse calls the rules in document order and
 * dump prints the finished tree. ReferenceRead turns a ReaderError into an "error: " line, so a
 * tree and a refusal both compare as plain strings.
 */
#include "ReferenceReader.h"

#include <memory>
#include <vector>

namespace {

// The message is kept whole: it may hold NUL bytes from the text.
struct ReaderError {
    std::string message;
};

// Replaces each occurrence of `from`, scanning left to right without re-examining replaced text.
// `from` must not be empty, since an empty one is found at the same place forever.
std::string replaceAll(const std::string& text, const std::string& from, const std::string& to) {
    std::string out;
    std::size_t at = 0;
    for (std::size_t found; (found = text.find(from, at)) != std::string::npos; at = found + from.size())
        out += text.substr(at, found - at) + to;
    return out + text.substr(at);
}

std::string mark(const std::string& v) {
    return replaceAll(replaceAll(replaceAll(v, "<", "#menor#"), ">", "#maior#"), "&", "#ecom#");
}

std::string unmark(const std::string& v) {
    return replaceAll(replaceAll(replaceAll(v, "#menor#", "<"), "#maior#", ">"), "#ecom#", "&");
}

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

struct Node {
    Node(char k, std::string n) : kind(k), name(std::move(n)) {}
    char kind;
    std::string name;
    // Values are held marked (`<`, `>` and `&` spelled #menor#, #maior# and #ecom#) and unmarked
    // on reading, so text that already spells a mark reads back as the character: an input
    // "#maior#" comes out as ">".
    std::string marked;
    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::string value() const { return unmark(marked); }
    void setValue(const std::string& v) { marked = mark(v); }
    // Each level gives name=value, and the levels are joined by dots from the document down;
    // because the document's name is empty, an element `a` with value "x" directly under it reads
    // "=.a=x".
    std::string path() const {
        std::string own = name + "=" + value();
        return parent ? parent->path() + "." + own : own;
    }
};

class Reader {
public:
    // Every `&` is replaced before reading starts, so no rule ever sees one; the mark passes
    // through as ordinary text and becomes `&` again when a value is read.
    explicit Reader(const std::string& text) : data_(replaceAll(text, "&", "#ecom#")) {}

    std::unique_ptr<Node> parse() {
        // Loads the first character, so an empty text fails at once with "Unexpected end of data".
        pos_ = 1;
        advance();
        auto document = std::make_unique<Node>('#', "");
        declaration(document.get());
        misc(document.get());
        if (matchLiteral("<!DOCTYPE"))
            throw ReaderError{"DocTypeDecl parsing not yet implemented"};
        misc(document.get());
        if (!element(document.get()))
            throw ReaderError{"Missing element"};
        misc(document.get());
        return document;
    }

private:
    // True as soon as the last character has been loaded into cur_, not only after it is consumed:
    // with "ab", loading 'b' makes pos_ 3 and atEnd true.
    bool atEnd() const { return data_.size() < pos_; }
    void nextChar() {
        // Reading past the data leaves cur_ at 0, the same value that a NUL byte in the text
        // gives.
        if (data_.size() < pos_) {
            cur_ = 0;
        } else {
            cur_ = data_[pos_ - 1];
            ++pos_;
        }
    }
    // The checked step: asking for a character after the last one throws, which is how an
    // unterminated name, attribute or CDATA section fails.
    void advance() {
        if (atEnd())
            throw ReaderError{"Unexpected end of data"};
        nextChar();
    }
    // On a mismatch the cursor is restored. Once the data's last character is loaded, matching
    // stops and keeps the comparisons made so far, so "<?xml" against a text that is just "<"
    // counts as matched.
    bool matchLiteral(const std::string& text) {
        if (text.empty())
            return false;
        const std::size_t savedPos = pos_;
        const char savedChar = cur_;
        bool matched = false;
        for (char c : text) {
            matched = c == cur_;
            if (!matched)
                break;
            nextChar();
            if (atEnd())
                break;
        }
        if (!matched) {
            pos_ = savedPos;
            cur_ = savedChar;
        }
        return matched;
    }
    static bool white(char c) { return c == 9 || c == 10 || c == 13 || c == 32; }
    static bool nameStart(char c) {
        return c == ':' || c == '_' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    }
    static bool nameChar(char c) {
        return nameStart(c) || c == '-' || c == '.' || static_cast<unsigned char>(c) == 183 ||
               (c >= '0' && c <= '9');
    }
    bool skipWhite() {
        bool skipped = false;
        while (white(cur_)) {
            skipped = true;
            nextChar();
            if (atEnd())
                break;
        }
        return skipped;
    }
    // Names start with an ASCII letter, `:` or `_`, and may go on with digits, `-`, `.` and byte
    // 183. Each step uses advance, so a name that runs to the end of the data throws.
    std::string name() {
        if (!nameStart(cur_))
            return "";
        std::string result(1, cur_);
        advance();
        while (nameChar(cur_)) {
            result += cur_;
            advance();
        }
        return result;
    }
    static void add(Node* parent, std::unique_ptr<Node> child) {
        child->parent = parent;
        parent->children.push_back(std::move(child));
    }
    // Accumulates characters, the current one included, until the buffer ends with `end`, then
    // steps past it. At the end of the data it returns what it has, so callers check the ending
    // themselves.
    std::string collectUntil(const std::string& end) {
        std::string buffer;
        for (;;) {
            buffer += cur_;
            if (endsWith(buffer, end)) {
                if (!atEnd())
                    nextChar();
                break;
            }
            if (atEnd())
                break;
            nextChar();
        }
        return buffer;
    }
    void declaration(Node* document) {
        skipWhite();
        if (!matchLiteral("<?xml"))
            return;
        auto node = std::make_unique<Node>('D', "");
        node->parent = document;
        for (;;) {
            skipWhite();
            if (!attribute(node.get()))
                break;
        }
        skipWhite();
        if (!matchLiteral("?>"))
            throw ReaderError{"XML declaration not terminated with \"?>\""};
        add(document, std::move(node));
    }
    void misc(Node* parent) {
        while (skipWhite() || comment() || instruction(parent)) {
        }
    }
    bool comment() {
        if (!matchLiteral("<!--"))
            return false;
        if (endsWith(collectUntil("-->"), "--->"))
            throw ReaderError{"Comments cannot end in \"--->\""};
        return true;
    }
    bool instruction(Node* parent) {
        if (!matchLiteral("<?"))
            return false;
        const std::string target = name();
        if (target.empty())
            throw ReaderError{"Processing instruction does not contain valid name"};
        // The comparison is exact, so only the lowercase target "xml" is refused.
        if (target == "xml")
            throw ReaderError{"Processing instruction cannot have the reserved name \"xml\""};
        auto node = std::make_unique<Node>('P', target);
        skipWhite();
        const std::string buffer = collectUntil("?>");
        if (!endsWith(buffer, "?>"))
            throw ReaderError{"Unterminated processing instruction"};
        node->setValue(buffer.substr(0, buffer.size() - 2));
        add(parent, std::move(node));
        return true;
    }
    bool attribute(Node* owner) {
        const std::string attributeName = name();
        if (attributeName.empty())
            return false;
        skipWhite();
        // The character after the name is consumed before it is checked, so at the end of the data
        // "Unexpected end of data" is thrown instead of the missing equals sign.
        const char taken = cur_;
        advance();
        skipWhite();
        if (taken != '=')
            throw ReaderError{"Equals sign missing in attribute"};
        if (cur_ != '"' && cur_ != '\'')
            throw ReaderError{"Attribute \"" + attributeName + "\" missing value"};
        const char quote = cur_;
        advance();
        std::string value;
        while (cur_ != quote) {
            if (cur_ == '<')
                throw ReaderError{"Invalid character \"<\" in attribute value"};
            value += cur_;
            advance();
        }
        advance();
        auto node = std::make_unique<Node>('A', attributeName);
        node->setValue(value);
        add(owner, std::move(node));
        return true;
    }
    static void append(Node* node, const std::string& text) { node->setValue(node->value() + text); }
    bool element(Node* parent) {
        if (cur_ != '<')
            return false;
        const std::size_t savedPos = pos_;
        const char savedChar = cur_;
        advance();
        const std::string elementName = name();
        if (elementName.empty()) {
            pos_ = savedPos;
            cur_ = savedChar;
            return false;
        }
        // The node joins its parent before its attributes and content are read, so messages built
        // from path() already include it.
        add(parent, std::make_unique<Node>('E', elementName));
        Node* node = parent->children.back().get();
        for (;;) {
            skipWhite();
            if (!attribute(node))
                break;
        }
        if (cur_ == '/') {
            advance();
            if (cur_ != '>')
                throw ReaderError{"Tag not terminated properly (" + node->path() + ")"};
            advance();
            return true;
        }
        if (cur_ != '>')
            throw ReaderError{"Tag not terminated properly (" + node->path() + ")"};
        advance();
        // CDATA is tried before instructions and comments, which also start with `<`, and elements
        // are tried before character data, which stops at `<`. The loop ends when no rule consumes
        // anything.
        while (cdata(node) || instruction(node) || comment() || element(node) || characters(node)) {
        }
        std::string value = node->value();
        const std::string blanks = "\t\n\r ";
        // The gathered content is trimmed of tab, LF, CR and space at both ends only: "  a b \n"
        // becomes "a b", and all-blank content becomes empty.
        value.erase(0, value.find_first_not_of(blanks));
        value.erase(value.find_last_not_of(blanks) + 1);
        node->setValue(value);
        if (!endTag(node))
            throw ReaderError{"No ending tag for " + elementName + ": " + node->path()};
        return true;
    }
    bool cdata(Node* node) {
        if (!matchLiteral("<![CDATA["))
            return false;
        std::string text;
        // Every step uses advance, so a section with no "]]>" ends in "Unexpected end of data";
        // the terminator is cut off before appending.
        do {
            text += cur_;
            advance();
        } while (!endsWith(text, "]]>"));
        append(node, text.substr(0, text.size() - 3));
        return true;
    }
    bool characters(Node* node) {
        std::string text;
        // Uses nextChar, not advance, so running out of data just ends the text; a NUL byte ends
        // it too, since it also reads as 0.
        while (cur_ != 0 && cur_ != '&' && cur_ != '<') {
            text += cur_;
            nextChar();
        }
        if (text.find("]]>") != std::string::npos)
            throw ReaderError{"Character data cannot contain \"]]>\""};
        append(node, text);
        return !text.empty();
    }
    bool endTag(Node* node) {
        if (!matchLiteral("</"))
            return false;
        const std::string found = name();
        // A `</` with no name is not taken as an end tag, and the element then fails with "No
        // ending tag".
        if (found.empty())
            return false;
        if (found != node->name)
            throw ReaderError{"End tag name \"" + found + "\" does not match start tag name \"" + node->name +
                              "\""};
        skipWhite();
        if (cur_ != '>')
            throw ReaderError{"End tag missing \">\""};
        // nextChar, so the end tag may be the last thing in the data.
        nextChar();
        return true;
    }

    std::string data_;
    std::size_t pos_ = 1;
    char cur_ = 0;
};

// Children follow their parent in order, the same pre-order that the fuzz target's stack walk
// produces.
void dump(const Node& node, int depth, std::string& out) {
    out += std::string(depth, ' ') + node.kind + node.name + "=" + node.value() + "\n";
    for (const auto& child : node.children)
        dump(*child, depth + 1, out);
}

} // namespace

// Only ReaderError becomes an "error: " line; any other exception leaves this function.
std::string ReferenceRead(const std::string& text) {
    try {
        const auto document = Reader(text).parse();
        std::string out;
        dump(*document, 0, out);
        return out;
    } catch (const ReaderError& e) {
        return "error: " + e.message;
    }
}
